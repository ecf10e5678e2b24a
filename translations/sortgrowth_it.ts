<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ChartExport</name>
    <message>
        <source>Not every byte could be written; the disk may be full.</source>
        <translation>Non è stato possibile scrivere tutti i byte; il disco potrebbe essere pieno.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Non è stato possibile codificare l’immagine.</translation>
    </message>
    <message>
        <source>The image could not be drawn.</source>
        <translation>Non è stato possibile disegnare l’immagine.</translation>
    </message>
</context>
<context>
    <name>GrowthTable</name>
    <message>
        <source>none (n·log2 n is 0)</source>
        <translation>nessuno (n·log2 n vale 0)</translation>
    </message>
    <message>
        <source>n = %1
moves: %2
n·log2 n: %3
difference: %4
ratio: %5
%6</source>
        <translation>n = %1
spostamenti: %2
n·log2 n: %3
differenza: %4
rapporto: %5
%6</translation>
    </message>
    <message>
        <source>n %1, n log2 n %2, moves %3</source>
        <translation>n %1, n log2 n %2, spostamenti %3</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation>rapporto %1</translation>
    </message>
    <message>
        <source>Sweep done, no sizes to plot.</source>
        <translation>Scansione completata, nessuna dimensione da tracciare.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>n %1, %2</source>
        <translation>n %1, %2</translation>
    </message>
    <message>
        <source>No data yet. A sweep draws moves and n log2 n here.</source>
        <translation>Ancora nessun dato. Una scansione traccia qui gli spostamenti e n log2 n.</translation>
    </message>
    <message>
        <source>n from %1 to %2.</source>
        <translation>n da %1 a %2.</translation>
    </message>
    <message>
        <source>At n %1, %2 moves, n log2 n %3.</source>
        <translation>A n %1, %2 spostamenti, n log2 n %3.</translation>
    </message>
    <message>
        <source>They are equal at powers of two.</source>
        <translation>Sono uguali alle potenze di due.</translation>
    </message>
    <message numerus="yes">
        <source>They are equal at %1 of %n sizes.</source>
        <translation>
            <numerusform>Sono uguali in %1 di %n dimensione.</numerusform>
            <numerusform>Sono uguali in %1 di %n dimensioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>At most %1 percent above, at n %2.</source>
        <translation>Al massimo il %1 per cento sopra, a n %2.</translation>
    </message>
    <message>
        <source>moves = closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</source>
        <translation>spostamenti = forma chiusa
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</translation>
    </message>
    <message>
        <source>moves ≠ closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</source>
        <translation>spostamenti ≠ forma chiusa
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</translation>
    </message>
    <message>
        <source>%1 moves, sweep %2 to %3, n log2 n %4.</source>
        <translation>Scansione da %2 a %3, %1 spostamenti, n log2 n %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are below %2 at %3 of %n sizes.</source>
        <translation>
            <numerusform>Gli %1 sono sotto %2 in %3 di %n dimensione.</numerusform>
            <numerusform>Gli %1 sono sotto %2 in %3 di %n dimensioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 are never below %2.</source>
        <translation>Gli %1 non sono mai sotto %2.</translation>
    </message>
    <message>
        <source>Closed form means the exact count of %1 this merge sort makes for n.</source>
        <translation>La forma chiusa è il conteggio esatto degli %1 che questo merge sort fa per n.</translation>
    </message>
    <message>
        <source>A peak is where the %1 are furthest above %2.</source>
        <translation>Un picco è dove gli %1 sono più sopra %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RunGuarded</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Impossibile salvare %1:
%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About sortgrowth</source>
        <translation>Informazioni su sortgrowth</translation>
    </message>
    <message>
        <source>&amp;Licence…</source>
        <translation>&amp;Licenza…</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Informazioni su Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Watch how much work a merge sort does as its input grows.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth is free software, without any warranty. You may share and change it under the terms of the GNU General Public License, version 3, or, at your option, any later version. See the licence for the details.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Guarda quanto lavoro fa un merge sort man mano che il suo input cresce.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth è software libero, senza alcuna garanzia. Puoi condividerlo e modificarlo secondo i termini della GNU General Public License, versione 3, o, a tua scelta, qualsiasi versione successiva. Vedi la licenza per i dettagli.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>Reset zoom</source>
        <translation>Reimposta lo zoom</translation>
    </message>
    <message>
        <source>Plus and minus zoom, 0 resets the zoom.</source>
        <translation>Più e meno ingrandiscono e riducono, 0 reimposta lo zoom.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>Il tasto Menu o Maiusc F10 apre il menu.</translation>
    </message>
    <message>
        <source>With the mouse, drag a box to zoom, or turn the wheel. The middle button pans, and a double click resets.</source>
        <translation>Con il mouse, trascina un rettangolo per ingrandire, o gira la rotella. Il tasto centrale sposta, un doppio clic reimposta.</translation>
    </message>
</context>
<context>
    <name>TChartAccessible</name>
    <message>
        <source>F1 for keys and help.</source>
        <translation>F1 per i tasti e l’aiuto.</translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Show moves and n log2 n</source>
        <translation>Mostra spostamenti e n log2 n</translation>
    </message>
    <message>
        <source>Show the ratio of moves to n log2 n</source>
        <translation>Mostra il rapporto tra spostamenti e n log2 n</translation>
    </message>
    <message>
        <source>%1, sweep at n %2</source>
        <translation>%1, scansione a n %2</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copia i dati</translation>
    </message>
    <message>
        <source>Save data as CSV…</source>
        <translation>Salva i dati come CSV…</translation>
    </message>
    <message>
        <source>Save image as PNG…</source>
        <translation>Salva l’immagine come PNG…</translation>
    </message>
    <message>
        <source>Save image as SVG…</source>
        <translation>Salva l’immagine come SVG…</translation>
    </message>
    <message>
        <source>1 = n·log2 n</source>
        <translation>1 = n·log2 n</translation>
    </message>
    <message>
        <source>moves ÷ n·log2 n</source>
        <translation>spostamenti ÷ n·log2 n</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Salva i dati come CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save image as PNG</source>
        <translation>Salva l’immagine come PNG</translation>
    </message>
    <message>
        <source>Save image as SVG</source>
        <translation>Salva l’immagine come SVG</translation>
    </message>
    <message>
        <source>SVG images (*.svg);;All files (*)</source>
        <translation>Immagini SVG (*.svg);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Log scale for n</source>
        <translation>Scala logaritmica per n</translation>
    </message>
    <message>
        <source>Show data table</source>
        <translation>Mostra la tabella dei dati</translation>
    </message>
    <message>
        <source>PNG image, the chart as shown, %1 × %2 pixels (*.png)</source>
        <translation>Immagine PNG, il grafico come mostrato, %1 × %2 pixel (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice as large, %1 × %2 pixels (*.png)</source>
        <translation>Immagine PNG, grande il doppio, %1 × %2 pixel (*.png)</translation>
    </message>
    <message>
        <source>PNG image for slides, %1 × %2 pixels (*.png)</source>
        <translation>Immagine PNG per diapositive, %1 × %2 pixel (*.png)</translation>
    </message>
    <message>
        <source>Ctrl T shows the data as a table.</source>
        <translation>Ctrl T mostra i dati come tabella.</translation>
    </message>
</context>
<context>
    <name>TChartAnnouncer</name>
    <message>
        <source>Log scale for n, the powers of two evenly spaced</source>
        <translation>Scala logaritmica per n, le potenze di due a intervalli uguali</translation>
    </message>
    <message>
        <source>Linear scale for n</source>
        <translation>Scala lineare per n</translation>
    </message>
    <message>
        <source>Ratio view on, moves divided by n log2 n</source>
        <translation>Vista del rapporto attiva, spostamenti divisi per n log2 n</translation>
    </message>
    <message>
        <source>Ratio view off, moves and n log2 n</source>
        <translation>Vista del rapporto disattivata, spostamenti e n log2 n</translation>
    </message>
</context>
<context>
    <name>TChartCaption</name>
    <message>
        <source>F1: keys and help</source>
        <translation>F1: tasti e aiuto</translation>
    </message>
    <message>
        <source>%1 (solid)</source>
        <translation>%1 (continua)</translation>
    </message>
    <message>
        <source>%1 (dashed)</source>
        <translation>%1 (tratteggiata)</translation>
    </message>
    <message>
        <source>%1 against %2.</source>
        <translation>%1 a confronto con %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
</context>
<context>
    <name>TChartPlayer</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play done</source>
        <translation>Riproduzione terminata</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Riproduzione in corso</translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation>Riproduzione interrotta</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Space replays the chart and pauses it, Escape stops.</source>
        <translation>Spazio riproduce il grafico e lo mette in pausa, Esc interrompe.</translation>
    </message>
    <message>
        <source>Comma and full stop make the play slower and faster.</source>
        <translation>Virgola e punto rendono la riproduzione più lenta e più veloce.</translation>
    </message>
    <message>
        <source>ratio %1 to %2</source>
        <translation>rapporto da %1 a %2</translation>
    </message>
    <message>
        <source>moves %1 to %2</source>
        <translation>spostamenti da %1 a %2</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>spostamenti</translation>
    </message>
    <message numerus="yes">
        <source>Play: %n seconds</source>
        <translation>
            <numerusform>Riproduzione: %n secondo</numerusform>
            <numerusform>Riproduzione: %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu plays the voices together, or in turn with n log2 n first.</source>
        <translation>Il menu suona le voci insieme, oppure una dopo l’altra con prima n log2 n.</translation>
    </message>
    <message>
        <source>Shift End plays from the marker to the end, Shift Home back to the start.</source>
        <translation>Maiusc Fine riproduce dal segno fino all’ultimo n, Maiusc Home all’indietro fino al primo.</translation>
    </message>
    <message>
        <source>Voices one after the other</source>
        <translation>Voci una dopo l’altra</translation>
    </message>
    <message>
        <source>Voices together</source>
        <translation>Voci insieme</translation>
    </message>
    <message>
        <source>%1, no sound output</source>
        <translation>%1, nessuna uscita audio</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds each</source>
        <translation>
            <numerusform>%n secondo ciascuna</numerusform>
            <numerusform>%n secondi ciascuna</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <translation>meno di un secondo</translation>
    </message>
    <message>
        <source>under a second each</source>
        <translation>meno di un secondo ciascuna</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4</source>
        <translation>Riproduzione n da %1 a %2, %3, %4</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4, n log2 n first</source>
        <translation>Riproduzione n da %1 a %2, %3, %4, prima n log2 n</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Paused at n %1, moves %2, n log2 n %3</source>
        <translation>In pausa a n %1, %2 spostamenti, n log2 n %3</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>scarto</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>n %1 to %2</source>
        <translation>n da %1 a %2</translation>
    </message>
    <message>
        <source>Left and Right step from one n to the next.</source>
        <translation>Sinistra e Destra passano da un n al successivo.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last n in view.</source>
        <translation>Home e Fine vanno al primo e all’ultimo n nella vista.</translation>
    </message>
    <message>
        <source>Page Up and Page Down jump by a tenth of the points in view.</source>
        <translation>Pagina su e Pagina giù saltano di un decimo dei punti nella vista.</translation>
    </message>
    <message>
        <source>Ctrl Left and Ctrl Right go to the previous or next power of two.</source>
        <translation>Ctrl Sinistra e Ctrl Destra vanno alla potenza di due precedente o successiva.</translation>
    </message>
    <message>
        <source>Square brackets, or Ctrl Up and Down, go to the previous or next peak.</source>
        <translation>Le parentesi quadre, o Ctrl Su e Giù, vanno al picco precedente o successivo.</translation>
    </message>
    <message>
        <source>Ctrl G asks for an n to go to.</source>
        <translation>Ctrl G chiede un n a cui andare.</translation>
    </message>
    <message>
        <source>No further peak</source>
        <translation>Nessun picco successivo</translation>
    </message>
    <message>
        <source>No earlier peak</source>
        <translation>Nessun picco precedente</translation>
    </message>
</context>
<context>
    <name>TChartSound</name>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Save sound as WAV…</source>
        <translation>Salva il suono come WAV…</translation>
    </message>
    <message>
        <source>Sound, off, no sound output</source>
        <translation>Suono, disattivato, nessuna uscita audio</translation>
    </message>
    <message>
        <source>Save sound as WAV</source>
        <translation>Salva il suono come WAV</translation>
    </message>
    <message>
        <source>WAV sound (*.wav);;All files (*)</source>
        <translation>Suono WAV (*.wav);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Sound lost: no sound output</source>
        <translation>Suono perso: nessuna uscita audio</translation>
    </message>
</context>
<context>
    <name>TCountNote</name>
    <message>
        <source>A count that cannot be read counts as %1</source>
        <translation>Un conteggio illeggibile vale %1</translation>
    </message>
    <message>
        <source>Counts below 1 give no values</source>
        <translation>I conteggi sotto 1 non danno alcun valore</translation>
    </message>
    <message>
        <source>Counts above %1 are capped at %1</source>
        <translation>I conteggi oltre %1 sono limitati a %1</translation>
    </message>
</context>
<context>
    <name>TDataTableWindow</name>
    <message>
        <source>Data table</source>
        <translation>Tabella dei dati</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n riga.</numerusform>
            <numerusform>%n righe.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>n·log2 n</source>
        <translation>n·log2 n</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>spostamenti</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message numerus="yes">
        <source>%n random values</source>
        <translation>
            <numerusform>%n valore casuale</numerusform>
            <numerusform>%n valori casuali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values sorted</source>
        <translation>
            <numerusform>%n valore ordinato</numerusform>
            <numerusform>%n valori ordinati</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill with n random values (Ctrl+1)</source>
        <translation>Riempi con n valori casuali (Ctrl+1)</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves (Ctrl+2)</source>
        <translation>Ordina una copia e conta i suoi spostamenti (Ctrl+2)</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n·log2 n (Ctrl+3)</source>
        <translation>Scansiona n da 1 al conteggio, tracciando gli spostamenti rispetto a n·log2 n (Ctrl+3)</translation>
    </message>
    <message>
        <source>The count n; counts above 1000 are capped at 1000</source>
        <translation>Il conteggio n; i conteggi oltre 1000 sono limitati a 1000</translation>
    </message>
    <message>
        <source>Generate random values</source>
        <translation>Genera valori casuali</translation>
    </message>
    <message>
        <source>Sort and count moves</source>
        <translation>Ordina e conta gli spostamenti</translation>
    </message>
    <message>
        <source>Sweep and plot growth</source>
        <translation>Scansiona e traccia la crescita</translation>
    </message>
    <message>
        <source>Random values</source>
        <translation>Valori casuali</translation>
    </message>
    <message>
        <source>Sorted values</source>
        <translation>Valori ordinati</translation>
    </message>
    <message>
        <source>Element count</source>
        <translation>Numero di elementi</translation>
    </message>
    <message>
        <source>Growth chart, n log2 n and moves</source>
        <translation>Grafico di crescita, n log2 n e spostamenti</translation>
    </message>
    <message>
        <source>Second chart, unused</source>
        <translation>Secondo grafico, non usato</translation>
    </message>
    <message>
        <source>Fill with n random values</source>
        <translation>Riempi con n valori casuali</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves</source>
        <translation>Ordina una copia e conta i suoi spostamenti</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n log2 n</source>
        <translation>Scansiona n da 1 al conteggio, tracciando gli spostamenti rispetto a n log2 n</translation>
    </message>
    <message>
        <source>The count n, counts above 1000 are capped at 1000</source>
        <translation>Il conteggio n, i conteggi oltre 1000 sono limitati a 1000</translation>
    </message>
    <message>
        <source>Keys on the chart</source>
        <translation>Tasti sul grafico</translation>
    </message>
    <message>
        <source>Keys in the lists</source>
        <translation>Tasti negli elenchi</translation>
    </message>
    <message>
        <source>Keys in the window</source>
        <translation>Tasti nella finestra</translation>
    </message>
    <message>
        <source>Ctrl 1 makes n random values.</source>
        <translation>Ctrl 1 crea n valori casuali.</translation>
    </message>
    <message>
        <source>Ctrl 2 sorts them and counts the moves.</source>
        <translation>Ctrl 2 li ordina e conta gli spostamenti.</translation>
    </message>
    <message>
        <source>Ctrl 3 sweeps n from 1 to the count and draws the chart.</source>
        <translation>Ctrl 3 scansiona n da 1 al conteggio e traccia il grafico.</translation>
    </message>
    <message>
        <source>Tab and Shift Tab move from one control to the next.</source>
        <translation>Tab e Maiusc Tab passano da un controllo al successivo.</translation>
    </message>
    <message>
        <source>F1 opens this help, from any part of the window.</source>
        <translation>F1 apre questo aiuto, da qualsiasi punto della finestra.</translation>
    </message>
    <message>
        <source>This chart stays empty. The sweep draws in the chart above.</source>
        <translation>Questo grafico resta vuoto. La scansione traccia nel grafico sopra.</translation>
    </message>
    <message>
        <source>Ctrl+3 sweeps n from 1 to the count</source>
        <translation>Ctrl+3 scansiona n da 1 al conteggio</translation>
    </message>
</context>
<context>
    <name>TGoToDialog</name>
    <message>
        <source>Go to n</source>
        <translation>Vai a n</translation>
    </message>
    <message>
        <source>&amp;Size n</source>
        <translation>&amp;Dimensione n</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Type a whole number from %1 to %2.</source>
        <translation>Digita un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>The chart has no point for n %1. Type another n.</source>
        <translation>Il grafico non ha un punto per n %1. Digita un altro n.</translation>
    </message>
</context>
<context>
    <name>TGrowthModel</name>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>n log2 n</source>
        <translation>n log2 n</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>spostamenti</translation>
    </message>
</context>
<context>
    <name>TGrowthTableProxy</name>
    <message>
        <source>difference</source>
        <translation>differenza</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>rapporto</translation>
    </message>
    <message>
        <source>moves minus n log2 n</source>
        <translation>spostamenti meno n log2 n</translation>
    </message>
    <message>
        <source>moves divided by n log2 n</source>
        <translation>spostamenti divisi per n log2 n</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Keys and how to read this chart</source>
        <translation>Tasti e come leggere questo grafico</translation>
    </message>
    <message>
        <source>How to read this chart</source>
        <translation>Come leggere questo grafico</translation>
    </message>
    <message>
        <source>About sortgrowth</source>
        <translation>Informazioni su sortgrowth</translation>
    </message>
    <message>
        <source>About sortgrowth, in the menus, shows the version and the licence.</source>
        <translation>Informazioni su sortgrowth, nei menu, mostra la versione e la licenza.</translation>
    </message>
    <message>
        <source>The chart shows how much work a merge sort does as n grows.</source>
        <translation>Il grafico mostra quanto lavoro fa un merge sort quando n cresce.</translation>
    </message>
    <message>
        <source>n is how many values are sorted.</source>
        <translation>n è quanti valori vengono ordinati.</translation>
    </message>
    <message>
        <source>A move is one value written by the merges.</source>
        <translation>Uno spostamento è un valore scritto dalle fusioni.</translation>
    </message>
    <message>
        <source>The green solid line is the moves, counted for each n.</source>
        <translation>La linea verde continua sono gli spostamenti, contati per ogni n.</translation>
    </message>
    <message>
        <source>The red dashed line is n log2 n, the usual estimate.</source>
        <translation>La linea rossa tratteggiata è n log2 n, la stima abituale.</translation>
    </message>
    <message>
        <source>The moves are never below n log2 n.</source>
        <translation>Gli spostamenti non sono mai sotto n log2 n.</translation>
    </message>
    <message>
        <source>At powers of two, such as 64 or 128, the two are equal.</source>
        <translation>Alle potenze di due, come 64 o 128, i due sono uguali.</translation>
    </message>
    <message>
        <source>Between them, the moves rise a little above.</source>
        <translation>Tra di esse, gli spostamenti salgono un po’ sopra.</translation>
    </message>
    <message>
        <source>The count depends only on n, not on the random values.</source>
        <translation>Il conteggio dipende solo da n, non dai valori casuali.</translation>
    </message>
    <message>
        <source>The merges write each value once at every level, whatever the values are.</source>
        <translation>Le fusioni scrivono ogni valore una volta a ogni livello, qualunque siano i valori.</translation>
    </message>
    <message>
        <source>The ratio view shows moves divided by n log2 n.</source>
        <translation>La vista del rapporto mostra gli spostamenti divisi per n log2 n.</translation>
    </message>
    <message>
        <source>It is 1 at each power of two.</source>
        <translation>Vale 1 a ogni potenza di due.</translation>
    </message>
    <message>
        <source>The log scale for n gives each power of two the same width.</source>
        <translation>La scala logaritmica per n dà a ogni potenza di due la stessa larghezza.</translation>
    </message>
    <message>
        <source>Sound plays the curves as pitch, higher for more moves.</source>
        <translation>Il suono suona le curve come altezza, più acuta per più spostamenti.</translation>
    </message>
    <message>
        <source>Left and right in stereo follow n.</source>
        <translation>Sinistra e destra in stereo seguono n.</translation>
    </message>
    <message>
        <source>The menu of the chart also shows the data as a table.</source>
        <translation>Il menu del grafico mostra anche i dati come tabella.</translation>
    </message>
</context>
<context>
    <name>TLicenceBox</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, versione 3</translation>
    </message>
    <message>
        <source>The licence&apos;s text is missing from this build; it is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Il testo della licenza manca in questa build; si trova su https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Up and Down go from one value to the next.</source>
        <translation>Su e Giù passano da un valore al successivo.</translation>
    </message>
    <message>
        <source>Page Up and Page Down go a page at a time.</source>
        <translation>Pag Su e Pag Giù vanno di una pagina alla volta.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last.</source>
        <translation>Home e Fine vanno al primo e all’ultimo.</translation>
    </message>
    <message>
        <source>Ctrl C copies the chosen value.</source>
        <translation>Ctrl C copia il valore scelto.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>Il tasto Menu o Maiusc F10 apre il menu.</translation>
    </message>
</context>
<context>
    <name>TPresentation</name>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>F11 shows the chart alone on the whole screen, for a class, and back.</source>
        <translation>F11 mostra il grafico da solo su tutto lo schermo, per una classe, e torna indietro.</translation>
    </message>
    <message>
        <source>Presentation, the chart alone. F11 goes back.</source>
        <translation>Presentazione, il grafico da solo. F11 torna indietro.</translation>
    </message>
    <message>
        <source>Back to the window.</source>
        <translation>Di nuovo nella finestra.</translation>
    </message>
</context>
<context>
    <name>TSaveFolder</name>
    <message>
        <source>%1 file saved.</source>
        <translation>File %1 salvato.</translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>No sound output was found: no sound server is running.</source>
        <translation>Nessuna uscita audio trovata: nessun server audio è in esecuzione.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44.1 kHz 16-bit stereo sound.</source>
        <translation>L’uscita audio non può riprodurre suono stereo a 16 bit e 44,1 kHz.</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>In the count field, Up and Down step the count up and down.</source>
        <translation>Nel campo del conteggio, Su e Giù aumentano e diminuiscono il conteggio.</translation>
    </message>
</context>
<context>
    <name>TZoomKeys</name>
    <message>
        <source>Ctrl plus and Ctrl minus make the whole window larger or smaller.</source>
        <translation>Ctrl più e Ctrl meno ingrandiscono o rimpiccioliscono tutta la finestra.</translation>
    </message>
    <message>
        <source>Ctrl 0 sets the window back to its normal size.</source>
        <translation>Ctrl 0 riporta la finestra alla sua grandezza normale.</translation>
    </message>
    <message>
        <source>Size %1 percent</source>
        <translation>Zoom %1 per cento</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>Watch how much work a top-down merge sort does as its input grows.</source>
        <translation>Guarda quanto lavoro fa un merge sort top-down man mano che il suo input cresce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Try &apos;sortgrowth --help&apos; for more information.</source>
        <translation>Prova «sortgrowth --help» per maggiori informazioni.</translation>
    </message>
</context>
</TS>

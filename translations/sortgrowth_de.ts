<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChartExport</name>
    <message>
        <source>Not every byte could be written; the disk may be full.</source>
        <translation>Nicht alle Bytes konnten geschrieben werden; vielleicht ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Das Bild konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>The image could not be drawn.</source>
        <translation>Das Bild konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>GrowthTable</name>
    <message>
        <source>none (n·log2 n is 0)</source>
        <translation>keins (n·log2 n ist 0)</translation>
    </message>
    <message>
        <source>n = %1
moves: %2
n·log2 n: %3
difference: %4
ratio: %5
%6</source>
        <translation>n = %1
Schreibzugriffe: %2
n·log2 n: %3
Differenz: %4
Verhältnis: %5
%6</translation>
    </message>
    <message>
        <source>n %1, n log2 n %2, moves %3</source>
        <translation>n %1, n log2 n %2, Schreibzugriffe %3</translation>
    </message>
    <message>
        <source>Sweep done, no sizes to plot.</source>
        <translation>Durchlauf fertig, keine Größen zu zeichnen.</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation>Verhältnis %1</translation>
    </message>
    <message>
        <source>n %1, %2</source>
        <translation>n %1, %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No data yet. A sweep draws moves and n log2 n here.</source>
        <translation>Noch keine Daten. Ein Durchlauf zeichnet hier die Schreibzugriffe und n log2 n.</translation>
    </message>
    <message>
        <source>n from %1 to %2.</source>
        <translation>n von %1 bis %2.</translation>
    </message>
    <message>
        <source>At n %1, %2 moves, n log2 n %3.</source>
        <translation>Bei n %1 %2 Schreibzugriffe, n log2 n %3.</translation>
    </message>
    <message>
        <source>They are equal at powers of two.</source>
        <translation>Bei Zweierpotenzen sind beide gleich.</translation>
    </message>
    <message numerus="yes">
        <source>They are equal at %1 of %n sizes.</source>
        <translation>
            <numerusform>Beide sind bei %1 von %n Größe gleich.</numerusform>
            <numerusform>Beide sind bei %1 von %n Größen gleich.</numerusform>
        </translation>
    </message>
    <message>
        <source>At most %1 percent above, at n %2.</source>
        <translation>Höchstens %1 Prozent darüber, bei n %2.</translation>
    </message>
    <message>
        <source>moves = closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</source>
        <translation>Schreibzugriffe = geschlossene Form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</translation>
    </message>
    <message>
        <source>moves ≠ closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</source>
        <translation>Schreibzugriffe ≠ geschlossene Form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</translation>
    </message>
    <message>
        <source>%1 moves, sweep %2 to %3, n log2 n %4.</source>
        <translation>Durchlauf %2 bis %3, %1 Schreibzugriffe, n log2 n %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are below %2 at %3 of %n sizes.</source>
        <translation>
            <numerusform>Die %1 liegen bei %3 von %n Größe unter %2.</numerusform>
            <numerusform>Die %1 liegen bei %3 von %n Größen unter %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 are never below %2.</source>
        <translation>Die %1 liegen nie unter %2.</translation>
    </message>
    <message>
        <source>Closed form means the exact count of %1 this merge sort makes for n.</source>
        <translation>Die geschlossene Form ist die genaue Zahl der %1, die dieser Mergesort für n macht.</translation>
    </message>
    <message>
        <source>A peak is where the %1 are furthest above %2.</source>
        <translation>Eine Spitze ist, wo die %1 am weitesten über %2 liegen.</translation>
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
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>%1 konnte nicht gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About sortgrowth</source>
        <translation>Über sortgrowth</translation>
    </message>
    <message>
        <source>&amp;Licence…</source>
        <translation>&amp;Lizenz…</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Watch how much work a merge sort does as its input grows.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth is free software, without any warranty. You may share and change it under the terms of the GNU General Public License, version 3, or, at your option, any later version. See the licence for the details.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Sehen Sie zu, wie viel Arbeit ein Mergesort macht, wenn seine Eingabe wächst.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth ist freie Software, ohne jede Gewährleistung. Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3, oder, nach Ihrer Wahl, jeder späteren Version weitergeben und verändern. Einzelheiten stehen in der Lizenz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Plus and minus zoom, 0 resets the zoom.</source>
        <translation>Plus und Minus zoomen, 0 setzt den Zoom zurück.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>Die Menütaste oder Umschalt F10 öffnet das Menü.</translation>
    </message>
    <message>
        <source>With the mouse, drag a box to zoom, or turn the wheel. The middle button pans, and a double click resets.</source>
        <translation>Mit der Maus zoomt ein aufgezogenes Rechteck hinein, ebenso das Mausrad. Die mittlere Taste verschiebt, ein Doppelklick setzt zurück.</translation>
    </message>
</context>
<context>
    <name>TChartAccessible</name>
    <message>
        <source>F1 for keys and help.</source>
        <translation>F1 für Tasten und Hilfe.</translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Copy data</source>
        <translation>Daten kopieren</translation>
    </message>
    <message>
        <source>Save data as CSV…</source>
        <translation>Daten als CSV speichern…</translation>
    </message>
    <message>
        <source>Save image as PNG…</source>
        <translation>Bild als PNG speichern…</translation>
    </message>
    <message>
        <source>Save image as SVG…</source>
        <translation>Bild als SVG speichern…</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Daten als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save image as PNG</source>
        <translation>Bild als PNG speichern</translation>
    </message>
    <message>
        <source>Save image as SVG</source>
        <translation>Bild als SVG speichern</translation>
    </message>
    <message>
        <source>SVG images (*.svg);;All files (*)</source>
        <translation>SVG-Bilder (*.svg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>1 = n·log2 n</source>
        <translation>1 = n·log2 n</translation>
    </message>
    <message>
        <source>moves ÷ n·log2 n</source>
        <translation>Schreibzugriffe ÷ n·log2 n</translation>
    </message>
    <message>
        <source>Show moves and n log2 n</source>
        <translation>Schreibzugriffe und n log2 n zeigen</translation>
    </message>
    <message>
        <source>Show the ratio of moves to n log2 n</source>
        <translation>Verhältnis der Schreibzugriffe zu n log2 n zeigen</translation>
    </message>
    <message>
        <source>%1, sweep at n %2</source>
        <translation>%1, Durchlauf bei n %2</translation>
    </message>
    <message>
        <source>Log scale for n</source>
        <translation>Logarithmische Skala für n</translation>
    </message>
    <message>
        <source>Show data table</source>
        <translation>Datentabelle zeigen</translation>
    </message>
    <message>
        <source>PNG image, the chart as shown, %1 × %2 pixels (*.png)</source>
        <translation>PNG-Bild, das Diagramm wie gezeigt, %1 × %2 Pixel (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice as large, %1 × %2 pixels (*.png)</source>
        <translation>PNG-Bild, doppelt so groß, %1 × %2 Pixel (*.png)</translation>
    </message>
    <message>
        <source>PNG image for slides, %1 × %2 pixels (*.png)</source>
        <translation>PNG-Bild für Folien, %1 × %2 Pixel (*.png)</translation>
    </message>
    <message>
        <source>Ctrl T shows the data as a table.</source>
        <translation>Strg T zeigt die Daten als Tabelle.</translation>
    </message>
</context>
<context>
    <name>TChartAnnouncer</name>
    <message>
        <source>Log scale for n, the powers of two evenly spaced</source>
        <translation>Logarithmische Skala für n, die Zweierpotenzen in gleichen Abständen</translation>
    </message>
    <message>
        <source>Linear scale for n</source>
        <translation>Lineare Skala für n</translation>
    </message>
    <message>
        <source>Ratio view on, moves divided by n log2 n</source>
        <translation>Verhältnisansicht an, Schreibzugriffe geteilt durch n log2 n</translation>
    </message>
    <message>
        <source>Ratio view off, moves and n log2 n</source>
        <translation>Verhältnisansicht aus, Schreibzugriffe und n log2 n</translation>
    </message>
</context>
<context>
    <name>TChartCaption</name>
    <message>
        <source>F1: keys and help</source>
        <translation>F1: Tasten und Hilfe</translation>
    </message>
    <message>
        <source>%1 (solid)</source>
        <translation>%1 (durchgezogen)</translation>
    </message>
    <message>
        <source>%1 (dashed)</source>
        <translation>%1 (gestrichelt)</translation>
    </message>
    <message>
        <source>%1 against %2.</source>
        <translation>%1 gegen %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>TChartPlayer</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play done</source>
        <translation>Wiedergabe beendet</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe läuft</translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation>Wiedergabe abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Space replays the chart and pauses it, Escape stops.</source>
        <translation>Leertaste spielt das Diagramm ab und hält es an, Escape bricht ab.</translation>
    </message>
    <message>
        <source>Comma and full stop make the play slower and faster.</source>
        <translation>Komma und Punkt machen die Wiedergabe langsamer und schneller.</translation>
    </message>
    <message>
        <source>ratio %1 to %2</source>
        <translation>Verhältnis %1 bis %2</translation>
    </message>
    <message>
        <source>moves %1 to %2</source>
        <translation>Schreibzugriffe %1 bis %2</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>Schreibzugriffe</translation>
    </message>
    <message numerus="yes">
        <source>Play: %n seconds</source>
        <translation>
            <numerusform>Wiedergabe: %n Sekunde</numerusform>
            <numerusform>Wiedergabe: %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu plays the voices together, or in turn with n log2 n first.</source>
        <translation>Das Menü spielt die Stimmen zusammen oder nacheinander, zuerst n log2 n.</translation>
    </message>
    <message>
        <source>Shift End plays from the marker to the end, Shift Home back to the start.</source>
        <translation>Umschalt Ende spielt von der Marke bis zum letzten n ab, Umschalt Pos1 zurück bis zum ersten.</translation>
    </message>
    <message>
        <source>Voices one after the other</source>
        <translation>Stimmen nacheinander</translation>
    </message>
    <message>
        <source>Voices together</source>
        <translation>Stimmen zusammen</translation>
    </message>
    <message>
        <source>%1, no sound output</source>
        <translation>%1, keine Tonausgabe</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds each</source>
        <translation>
            <numerusform>je %n Sekunde</numerusform>
            <numerusform>je %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <translation>unter einer Sekunde</translation>
    </message>
    <message>
        <source>under a second each</source>
        <translation>je unter einer Sekunde</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4</source>
        <translation>Wiedergabe n %1 bis %2, %3, %4</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4, n log2 n first</source>
        <translation>Wiedergabe n %1 bis %2, %3, %4, zuerst n log2 n</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Paused at n %1, moves %2, n log2 n %3</source>
        <translation>Angehalten bei n %1, %2 Schreibzugriffe, n log2 n %3</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>Abstand</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>n %1 to %2</source>
        <translation>n %1 bis %2</translation>
    </message>
    <message>
        <source>Left and Right step from one n to the next.</source>
        <translation>Links und Rechts gehen von einem n zum nächsten.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last n in view.</source>
        <translation>Pos1 und Ende gehen zum ersten und letzten n in der Ansicht.</translation>
    </message>
    <message>
        <source>Page Up and Page Down jump by a tenth of the points in view.</source>
        <translation>Bild auf und Bild ab springen um ein Zehntel der Punkte in der Ansicht.</translation>
    </message>
    <message>
        <source>Ctrl Left and Ctrl Right go to the previous or next power of two.</source>
        <translation>Strg Links und Strg Rechts gehen zur vorigen oder nächsten Zweierpotenz.</translation>
    </message>
    <message>
        <source>Square brackets, or Ctrl Up and Down, go to the previous or next peak.</source>
        <translation>Eckige Klammern, oder Strg Hoch und Runter, gehen zur vorigen oder nächsten Spitze.</translation>
    </message>
    <message>
        <source>Ctrl G asks for an n to go to.</source>
        <translation>Strg G fragt nach einem n, zu dem es geht.</translation>
    </message>
    <message>
        <source>No further peak</source>
        <translation>Keine weitere Spitze</translation>
    </message>
    <message>
        <source>No earlier peak</source>
        <translation>Keine frühere Spitze</translation>
    </message>
</context>
<context>
    <name>TChartSound</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Save sound as WAV…</source>
        <translation>Ton als WAV speichern…</translation>
    </message>
    <message>
        <source>Sound, off, no sound output</source>
        <translation>Ton, aus, keine Tonausgabe</translation>
    </message>
    <message>
        <source>Save sound as WAV</source>
        <translation>Ton als WAV speichern</translation>
    </message>
    <message>
        <source>WAV sound (*.wav);;All files (*)</source>
        <translation>WAV-Ton (*.wav);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Sound lost: no sound output</source>
        <translation>Ton verloren: keine Tonausgabe</translation>
    </message>
</context>
<context>
    <name>TCountNote</name>
    <message>
        <source>A count that cannot be read counts as %1</source>
        <translation>Eine nicht lesbare Anzahl zählt als %1</translation>
    </message>
    <message>
        <source>Counts below 1 give no values</source>
        <translation>Anzahlen unter 1 ergeben keine Werte</translation>
    </message>
    <message>
        <source>Counts above %1 are capped at %1</source>
        <translation>Anzahlen über %1 werden auf %1 begrenzt</translation>
    </message>
</context>
<context>
    <name>TDataTableWindow</name>
    <message>
        <source>Data table</source>
        <translation>Datentabelle</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n Zeile.</numerusform>
            <numerusform>%n Zeilen.</numerusform>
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
        <translation>Schreibzugriffe</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Fill with n random values (Ctrl+1)</source>
        <translation>Mit n Zufallswerten füllen (Strg+1)</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves (Ctrl+2)</source>
        <translation>Eine Kopie sortieren und ihre Schreibzugriffe zählen (Strg+2)</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n·log2 n (Ctrl+3)</source>
        <translation>n von 1 bis zur Anzahl durchlaufen und die Schreibzugriffe gegen n·log2 n zeichnen (Strg+3)</translation>
    </message>
    <message>
        <source>The count n; counts above 1000 are capped at 1000</source>
        <translation>Die Anzahl n; Anzahlen über 1000 werden auf 1000 begrenzt</translation>
    </message>
    <message>
        <source>Generate random values</source>
        <translation>Zufallswerte erzeugen</translation>
    </message>
    <message>
        <source>Sort and count moves</source>
        <translation>Sortieren und Schreibzugriffe zählen</translation>
    </message>
    <message>
        <source>Sweep and plot growth</source>
        <translation>Durchlaufen und Wachstum zeichnen</translation>
    </message>
    <message>
        <source>Random values</source>
        <translation>Zufallswerte</translation>
    </message>
    <message>
        <source>Sorted values</source>
        <translation>Sortierte Werte</translation>
    </message>
    <message>
        <source>Element count</source>
        <translation>Anzahl der Elemente</translation>
    </message>
    <message>
        <source>Second chart, unused</source>
        <translation>Zweites Diagramm, unbenutzt</translation>
    </message>
    <message>
        <source>Growth chart, n log2 n and moves</source>
        <translation>Wachstumsdiagramm, n log2 n und Schreibzugriffe</translation>
    </message>
    <message>
        <source>Fill with n random values</source>
        <translation>Mit n Zufallswerten füllen</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves</source>
        <translation>Eine Kopie sortieren und ihre Schreibzugriffe zählen</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n log2 n</source>
        <translation>n von 1 bis zur Anzahl durchlaufen und die Schreibzugriffe gegen n log2 n zeichnen</translation>
    </message>
    <message>
        <source>The count n, counts above 1000 are capped at 1000</source>
        <translation>Die Anzahl n, Anzahlen über 1000 werden auf 1000 begrenzt</translation>
    </message>
    <message numerus="yes">
        <source>%n random values</source>
        <translation>
            <numerusform>%n Zufallswert</numerusform>
            <numerusform>%n Zufallswerte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values sorted</source>
        <translation>
            <numerusform>%n Wert sortiert</numerusform>
            <numerusform>%n Werte sortiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys on the chart</source>
        <translation>Tasten im Diagramm</translation>
    </message>
    <message>
        <source>Keys in the lists</source>
        <translation>Tasten in den Listen</translation>
    </message>
    <message>
        <source>Keys in the window</source>
        <translation>Tasten im Fenster</translation>
    </message>
    <message>
        <source>Ctrl 1 makes n random values.</source>
        <translation>Strg 1 erzeugt n Zufallswerte.</translation>
    </message>
    <message>
        <source>Ctrl 2 sorts them and counts the moves.</source>
        <translation>Strg 2 sortiert sie und zählt die Schreibzugriffe.</translation>
    </message>
    <message>
        <source>Ctrl 3 sweeps n from 1 to the count and draws the chart.</source>
        <translation>Strg 3 durchläuft n von 1 bis zur Anzahl und zeichnet das Diagramm.</translation>
    </message>
    <message>
        <source>Tab and Shift Tab move from one control to the next.</source>
        <translation>Tab und Umschalt Tab gehen von einem Bedienelement zum nächsten.</translation>
    </message>
    <message>
        <source>F1 opens this help, from any part of the window.</source>
        <translation>F1 öffnet diese Hilfe, von überall im Fenster.</translation>
    </message>
    <message>
        <source>This chart stays empty. The sweep draws in the chart above.</source>
        <translation>Dieses Diagramm bleibt leer. Der Durchlauf zeichnet im Diagramm darüber.</translation>
    </message>
    <message>
        <source>Ctrl+3 sweeps n from 1 to the count</source>
        <translation>Strg+3 durchläuft n von 1 bis zur Anzahl</translation>
    </message>
</context>
<context>
    <name>TGoToDialog</name>
    <message>
        <source>Go to n</source>
        <translation>Gehe zu n</translation>
    </message>
    <message>
        <source>&amp;Size n</source>
        <translation>&amp;Größe n</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Eine ganze Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Type a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>The chart has no point for n %1. Type another n.</source>
        <translation>Das Diagramm hat keinen Punkt für n %1. Geben Sie ein anderes n ein.</translation>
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
        <translation>Schreibzugriffe</translation>
    </message>
</context>
<context>
    <name>TGrowthTableProxy</name>
    <message>
        <source>difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>moves minus n log2 n</source>
        <translation>Schreibzugriffe minus n log2 n</translation>
    </message>
    <message>
        <source>moves divided by n log2 n</source>
        <translation>Schreibzugriffe geteilt durch n log2 n</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Keys and how to read this chart</source>
        <translation>Tasten und wie man dieses Diagramm liest</translation>
    </message>
    <message>
        <source>How to read this chart</source>
        <translation>Wie man dieses Diagramm liest</translation>
    </message>
    <message>
        <source>About sortgrowth</source>
        <translation>Über sortgrowth</translation>
    </message>
    <message>
        <source>About sortgrowth, in the menus, shows the version and the licence.</source>
        <translation>Über sortgrowth, in den Menüs, zeigt die Version und die Lizenz.</translation>
    </message>
    <message>
        <source>The chart shows how much work a merge sort does as n grows.</source>
        <translation>Das Diagramm zeigt, wie viel Arbeit ein Mergesort leistet, wenn n wächst.</translation>
    </message>
    <message>
        <source>n is how many values are sorted.</source>
        <translation>n ist die Anzahl der sortierten Werte.</translation>
    </message>
    <message>
        <source>A move is one value written by the merges.</source>
        <translation>Ein Schreibzugriff ist ein Wert, den das Mischen schreibt.</translation>
    </message>
    <message>
        <source>The green solid line is the moves, counted for each n.</source>
        <translation>Die grüne durchgezogene Linie sind die Schreibzugriffe, für jedes n gezählt.</translation>
    </message>
    <message>
        <source>The red dashed line is n log2 n, the usual estimate.</source>
        <translation>Die rote gestrichelte Linie ist n log2 n, die übliche Schätzung.</translation>
    </message>
    <message>
        <source>The moves are never below n log2 n.</source>
        <translation>Die Schreibzugriffe liegen nie unter n log2 n.</translation>
    </message>
    <message>
        <source>At powers of two, such as 64 or 128, the two are equal.</source>
        <translation>Bei Zweierpotenzen wie 64 oder 128 sind beide gleich.</translation>
    </message>
    <message>
        <source>Between them, the moves rise a little above.</source>
        <translation>Dazwischen liegen die Schreibzugriffe ein wenig darüber.</translation>
    </message>
    <message>
        <source>The count depends only on n, not on the random values.</source>
        <translation>Die Zahl hängt nur von n ab, nicht von den Zufallswerten.</translation>
    </message>
    <message>
        <source>The merges write each value once at every level, whatever the values are.</source>
        <translation>Das Mischen schreibt jeden Wert einmal auf jeder Ebene, wie auch immer die Werte sind.</translation>
    </message>
    <message>
        <source>The ratio view shows moves divided by n log2 n.</source>
        <translation>Die Verhältnisansicht zeigt die Schreibzugriffe geteilt durch n log2 n.</translation>
    </message>
    <message>
        <source>It is 1 at each power of two.</source>
        <translation>Es ist 1 bei jeder Zweierpotenz.</translation>
    </message>
    <message>
        <source>The log scale for n gives each power of two the same width.</source>
        <translation>Die logarithmische Skala für n gibt jeder Zweierpotenz die gleiche Breite.</translation>
    </message>
    <message>
        <source>Sound plays the curves as pitch, higher for more moves.</source>
        <translation>Der Ton spielt die Kurven als Tonhöhe, höher für mehr Schreibzugriffe.</translation>
    </message>
    <message>
        <source>Left and right in stereo follow n.</source>
        <translation>Links und rechts im Stereo folgen n.</translation>
    </message>
    <message>
        <source>The menu of the chart also shows the data as a table.</source>
        <translation>Das Menü des Diagramms zeigt die Daten auch als Tabelle.</translation>
    </message>
</context>
<context>
    <name>TLicenceBox</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, Version 3</translation>
    </message>
    <message>
        <source>The licence&apos;s text is missing from this build; it is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Der Lizenztext fehlt in diesem Build; er steht unter https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Up and Down go from one value to the next.</source>
        <translation>Auf und Ab gehen von einem Wert zum nächsten.</translation>
    </message>
    <message>
        <source>Page Up and Page Down go a page at a time.</source>
        <translation>Bild auf und Bild ab gehen seitenweise.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last.</source>
        <translation>Pos1 und Ende gehen zum ersten und letzten.</translation>
    </message>
    <message>
        <source>Ctrl C copies the chosen value.</source>
        <translation>Strg C kopiert den gewählten Wert.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>Die Menütaste oder Umschalt F10 öffnet das Menü.</translation>
    </message>
</context>
<context>
    <name>TPresentation</name>
    <message>
        <source>Present</source>
        <translation>Präsentieren</translation>
    </message>
    <message>
        <source>F11 shows the chart alone on the whole screen, for a class, and back.</source>
        <translation>F11 zeigt das Diagramm allein auf dem ganzen Bildschirm, für eine Klasse, und wieder zurück.</translation>
    </message>
    <message>
        <source>Presentation, the chart alone. F11 goes back.</source>
        <translation>Präsentation, das Diagramm allein. F11 geht zurück.</translation>
    </message>
    <message>
        <source>Back to the window.</source>
        <translation>Zurück im Fenster.</translation>
    </message>
</context>
<context>
    <name>TSaveFolder</name>
    <message>
        <source>%1 file saved.</source>
        <translation>%1-Datei gespeichert.</translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>No sound output was found: no sound server is running.</source>
        <translation>Es wurde keine Tonausgabe gefunden: Kein Soundserver läuft.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44.1 kHz 16-bit stereo sound.</source>
        <translation>Die Tonausgabe kann keinen 44,1-kHz-16-Bit-Stereoton abspielen.</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>In the count field, Up and Down step the count up and down.</source>
        <translation>Im Anzahlfeld erhöhen und senken Auf und Ab die Anzahl.</translation>
    </message>
</context>
<context>
    <name>TZoomKeys</name>
    <message>
        <source>Ctrl plus and Ctrl minus make the whole window larger or smaller.</source>
        <translation>Strg Plus und Strg Minus machen das ganze Fenster größer oder kleiner.</translation>
    </message>
    <message>
        <source>Ctrl 0 sets the window back to its normal size.</source>
        <translation>Strg 0 setzt das Fenster auf seine normale Größe zurück.</translation>
    </message>
    <message>
        <source>Size %1 percent</source>
        <translation>Zoom %1 Prozent</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Watch how much work a top-down merge sort does as its input grows.</source>
        <translation>Zusehen, wie viel Arbeit ein Top-down-Mergesort leistet, während seine Eingabe wächst.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;sortgrowth --help&apos; for more information.</source>
        <translation>„sortgrowth --help“ gibt weitere Auskunft.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChartExport</name>
    <message>
        <source>Not every byte could be written; the disk may be full.</source>
        <translation>Nem todos os bytes puderam ser gravados; o disco pode estar cheio.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Não foi possível codificar a imagem.</translation>
    </message>
    <message>
        <source>The image could not be drawn.</source>
        <translation>Não foi possível desenhar a imagem.</translation>
    </message>
</context>
<context>
    <name>GrowthTable</name>
    <message>
        <source>none (n·log2 n is 0)</source>
        <translation>nenhuma (n·log2 n é 0)</translation>
    </message>
    <message>
        <source>n = %1
moves: %2
n·log2 n: %3
difference: %4
ratio: %5
%6</source>
        <translation>n = %1
movimentações: %2
n·log2 n: %3
diferença: %4
razão: %5
%6</translation>
    </message>
    <message>
        <source>n %1, n log2 n %2, moves %3</source>
        <translation>n %1, n log2 n %2, movimentações %3</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation>razão %1</translation>
    </message>
    <message>
        <source>Sweep done, no sizes to plot.</source>
        <translation>Varredura concluída, nenhum tamanho a traçar.</translation>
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
        <translation>Ainda sem dados. Uma varredura traça aqui as movimentações e n log2 n.</translation>
    </message>
    <message>
        <source>n from %1 to %2.</source>
        <translation>n de %1 a %2.</translation>
    </message>
    <message>
        <source>At n %1, %2 moves, n log2 n %3.</source>
        <translation>Em n %1, %2 movimentações, n log2 n %3.</translation>
    </message>
    <message>
        <source>They are equal at powers of two.</source>
        <translation>São iguais nas potências de dois.</translation>
    </message>
    <message numerus="yes">
        <source>They are equal at %1 of %n sizes.</source>
        <translation>
            <numerusform>São iguais em %1 de %n tamanho.</numerusform>
            <numerusform>São iguais em %1 de %n tamanhos.</numerusform>
        </translation>
    </message>
    <message>
        <source>At most %1 percent above, at n %2.</source>
        <translation>No máximo %1 por cento acima, em n %2.</translation>
    </message>
    <message>
        <source>moves = closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</source>
        <translation>movimentações = forma fechada
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</translation>
    </message>
    <message>
        <source>moves ≠ closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</source>
        <translation>movimentações ≠ forma fechada
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</translation>
    </message>
    <message>
        <source>%1 moves, sweep %2 to %3, n log2 n %4.</source>
        <translation>Varredura de %2 a %3, %1 movimentações, n log2 n %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are below %2 at %3 of %n sizes.</source>
        <translation>
            <numerusform>As %1 ficam abaixo de %2 em %3 de %n tamanho.</numerusform>
            <numerusform>As %1 ficam abaixo de %2 em %3 de %n tamanhos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 are never below %2.</source>
        <translation>As %1 nunca ficam abaixo de %2.</translation>
    </message>
    <message>
        <source>Closed form means the exact count of %1 this merge sort makes for n.</source>
        <translation>A forma fechada é a contagem exata de %1 que esta ordenação por intercalação faz para n.</translation>
    </message>
    <message>
        <source>A peak is where the %1 are furthest above %2.</source>
        <translation>Um pico é onde as %1 ficam mais acima de %2.</translation>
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
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Não foi possível salvar %1:
%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About sortgrowth</source>
        <translation>Sobre o sortgrowth</translation>
    </message>
    <message>
        <source>&amp;Licence…</source>
        <translation>&amp;Licença…</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Sobre o Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Watch how much work a merge sort does as its input grows.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth is free software, without any warranty. You may share and change it under the terms of the GNU General Public License, version 3, or, at your option, any later version. See the licence for the details.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Veja quanto trabalho uma ordenação por intercalação faz à medida que sua entrada cresce.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;O sortgrowth é software livre, sem nenhuma garantia. Você pode compartilhá-lo e modificá-lo nos termos da GNU General Public License, versão 3, ou, a seu critério, qualquer versão posterior. Veja a licença para os detalhes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>Reset zoom</source>
        <translation>Redefinir o zoom</translation>
    </message>
    <message>
        <source>Plus and minus zoom, 0 resets the zoom.</source>
        <translation>Mais e menos aplicam zoom, 0 redefine o zoom.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>A tecla Menu ou Shift F10 abre o menu.</translation>
    </message>
    <message>
        <source>With the mouse, drag a box to zoom, or turn the wheel. The middle button pans, and a double click resets.</source>
        <translation>Com o mouse, arraste um retângulo para aplicar zoom, ou gire a roda. O botão do meio desloca e um clique duplo redefine.</translation>
    </message>
</context>
<context>
    <name>TChartAccessible</name>
    <message>
        <source>F1 for keys and help.</source>
        <translation>F1 para as teclas e a ajuda.</translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Show moves and n log2 n</source>
        <translation>Mostrar movimentações e n log2 n</translation>
    </message>
    <message>
        <source>Show the ratio of moves to n log2 n</source>
        <translation>Mostrar a razão entre movimentações e n log2 n</translation>
    </message>
    <message>
        <source>%1, sweep at n %2</source>
        <translation>%1, varredura em n %2</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copiar dados</translation>
    </message>
    <message>
        <source>Save data as CSV…</source>
        <translation>Salvar dados como CSV…</translation>
    </message>
    <message>
        <source>Save image as PNG…</source>
        <translation>Salvar imagem como PNG…</translation>
    </message>
    <message>
        <source>Save image as SVG…</source>
        <translation>Salvar imagem como SVG…</translation>
    </message>
    <message>
        <source>1 = n·log2 n</source>
        <translation>1 = n·log2 n</translation>
    </message>
    <message>
        <source>moves ÷ n·log2 n</source>
        <translation>movimentações ÷ n·log2 n</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Salvar dados como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save image as PNG</source>
        <translation>Salvar imagem como PNG</translation>
    </message>
    <message>
        <source>Save image as SVG</source>
        <translation>Salvar imagem como SVG</translation>
    </message>
    <message>
        <source>SVG images (*.svg);;All files (*)</source>
        <translation>Imagens SVG (*.svg);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Log scale for n</source>
        <translation>Escala logarítmica para n</translation>
    </message>
    <message>
        <source>Show data table</source>
        <translation>Mostrar a tabela de dados</translation>
    </message>
    <message>
        <source>PNG image, the chart as shown, %1 × %2 pixels (*.png)</source>
        <translation>Imagem PNG, o gráfico como exibido, %1 × %2 pixels (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice as large, %1 × %2 pixels (*.png)</source>
        <translation>Imagem PNG, com o dobro do tamanho, %1 × %2 pixels (*.png)</translation>
    </message>
    <message>
        <source>PNG image for slides, %1 × %2 pixels (*.png)</source>
        <translation>Imagem PNG para slides, %1 × %2 pixels (*.png)</translation>
    </message>
    <message>
        <source>Ctrl T shows the data as a table.</source>
        <translation>Ctrl T mostra os dados como tabela.</translation>
    </message>
</context>
<context>
    <name>TChartAnnouncer</name>
    <message>
        <source>Log scale for n, the powers of two evenly spaced</source>
        <translation>Escala logarítmica para n, as potências de dois em intervalos iguais</translation>
    </message>
    <message>
        <source>Linear scale for n</source>
        <translation>Escala linear para n</translation>
    </message>
    <message>
        <source>Ratio view on, moves divided by n log2 n</source>
        <translation>Visão da razão ligada, movimentações divididas por n log2 n</translation>
    </message>
    <message>
        <source>Ratio view off, moves and n log2 n</source>
        <translation>Visão da razão desligada, movimentações e n log2 n</translation>
    </message>
</context>
<context>
    <name>TChartCaption</name>
    <message>
        <source>F1: keys and help</source>
        <translation>F1: teclas e ajuda</translation>
    </message>
    <message>
        <source>%1 (solid)</source>
        <translation>%1 (contínua)</translation>
    </message>
    <message>
        <source>%1 (dashed)</source>
        <translation>%1 (tracejada)</translation>
    </message>
    <message>
        <source>%1 against %2.</source>
        <translation>%1 comparadas com %2.</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Play done</source>
        <translation>Reprodução concluída</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduzindo</translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation>Reprodução interrompida</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Space replays the chart and pauses it, Escape stops.</source>
        <translation>Espaço reproduz o gráfico e o pausa, Esc interrompe.</translation>
    </message>
    <message>
        <source>Comma and full stop make the play slower and faster.</source>
        <translation>Vírgula e ponto deixam a reprodução mais lenta e mais rápida.</translation>
    </message>
    <message>
        <source>ratio %1 to %2</source>
        <translation>razão de %1 a %2</translation>
    </message>
    <message>
        <source>moves %1 to %2</source>
        <translation>movimentações de %1 a %2</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>movimentações</translation>
    </message>
    <message numerus="yes">
        <source>Play: %n seconds</source>
        <translation>
            <numerusform>Reprodução: %n segundo</numerusform>
            <numerusform>Reprodução: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu plays the voices together, or in turn with n log2 n first.</source>
        <translation>O menu toca as vozes juntas, ou uma depois da outra com n log2 n primeiro.</translation>
    </message>
    <message>
        <source>Shift End plays from the marker to the end, Shift Home back to the start.</source>
        <translation>Shift End reproduz do marcador até o último n, Shift Home de volta até o primeiro.</translation>
    </message>
    <message>
        <source>Voices one after the other</source>
        <translation>Vozes uma depois da outra</translation>
    </message>
    <message>
        <source>Voices together</source>
        <translation>Vozes juntas</translation>
    </message>
    <message>
        <source>%1, no sound output</source>
        <translation>%1, nenhuma saída de áudio</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds each</source>
        <translation>
            <numerusform>%n segundo cada</numerusform>
            <numerusform>%n segundos cada</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <translation>menos de um segundo</translation>
    </message>
    <message>
        <source>under a second each</source>
        <translation>menos de um segundo cada</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4</source>
        <translation>Reproduzindo n de %1 a %2, %3, %4</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4, n log2 n first</source>
        <translation>Reproduzindo n de %1 a %2, %3, %4, primeiro n log2 n</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Paused at n %1, moves %2, n log2 n %3</source>
        <translation>Pausado em n %1, %2 movimentações, n log2 n %3</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>diferença</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>n %1 to %2</source>
        <translation>n de %1 a %2</translation>
    </message>
    <message>
        <source>Left and Right step from one n to the next.</source>
        <translation>Esquerda e Direita passam de um n ao seguinte.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last n in view.</source>
        <translation>Home e End vão ao primeiro e ao último n da vista.</translation>
    </message>
    <message>
        <source>Page Up and Page Down jump by a tenth of the points in view.</source>
        <translation>Page Up e Page Down saltam um décimo dos pontos da vista.</translation>
    </message>
    <message>
        <source>Ctrl Left and Ctrl Right go to the previous or next power of two.</source>
        <translation>Ctrl Esquerda e Ctrl Direita vão à potência de dois anterior ou seguinte.</translation>
    </message>
    <message>
        <source>Square brackets, or Ctrl Up and Down, go to the previous or next peak.</source>
        <translation>Os colchetes, ou Ctrl Cima e Baixo, vão ao pico anterior ou seguinte.</translation>
    </message>
    <message>
        <source>Ctrl G asks for an n to go to.</source>
        <translation>Ctrl G pede um n para onde ir.</translation>
    </message>
    <message>
        <source>No further peak</source>
        <translation>Nenhum pico seguinte</translation>
    </message>
    <message>
        <source>No earlier peak</source>
        <translation>Nenhum pico anterior</translation>
    </message>
</context>
<context>
    <name>TChartSound</name>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Save sound as WAV…</source>
        <translation>Salvar som como WAV…</translation>
    </message>
    <message>
        <source>Sound, off, no sound output</source>
        <translation>Som, desligado, nenhuma saída de áudio</translation>
    </message>
    <message>
        <source>Save sound as WAV</source>
        <translation>Salvar som como WAV</translation>
    </message>
    <message>
        <source>WAV sound (*.wav);;All files (*)</source>
        <translation>Som WAV (*.wav);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Sound lost: no sound output</source>
        <translation>Som perdido: nenhuma saída de áudio</translation>
    </message>
</context>
<context>
    <name>TCountNote</name>
    <message>
        <source>A count that cannot be read counts as %1</source>
        <translation>Uma contagem que não pode ser lida conta como %1</translation>
    </message>
    <message>
        <source>Counts below 1 give no values</source>
        <translation>Contagens abaixo de 1 não geram valores</translation>
    </message>
    <message>
        <source>Counts above %1 are capped at %1</source>
        <translation>Contagens acima de %1 são limitadas a %1</translation>
    </message>
</context>
<context>
    <name>TDataTableWindow</name>
    <message>
        <source>Data table</source>
        <translation>Tabela de dados</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n linha.</numerusform>
            <numerusform>%n linhas.</numerusform>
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
        <translation>movimentações</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message numerus="yes">
        <source>%n random values</source>
        <translation>
            <numerusform>%n valor aleatório</numerusform>
            <numerusform>%n valores aleatórios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values sorted</source>
        <translation>
            <numerusform>%n valor ordenado</numerusform>
            <numerusform>%n valores ordenados</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill with n random values (Ctrl+1)</source>
        <translation>Preencher com n valores aleatórios (Ctrl+1)</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves (Ctrl+2)</source>
        <translation>Ordenar uma cópia e contar suas movimentações (Ctrl+2)</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n·log2 n (Ctrl+3)</source>
        <translation>Varrer n de 1 até a contagem, traçando as movimentações contra n·log2 n (Ctrl+3)</translation>
    </message>
    <message>
        <source>The count n; counts above 1000 are capped at 1000</source>
        <translation>A contagem n; contagens acima de 1000 são limitadas a 1000</translation>
    </message>
    <message>
        <source>Generate random values</source>
        <translation>Gerar valores aleatórios</translation>
    </message>
    <message>
        <source>Sort and count moves</source>
        <translation>Ordenar e contar movimentações</translation>
    </message>
    <message>
        <source>Sweep and plot growth</source>
        <translation>Varrer e traçar o crescimento</translation>
    </message>
    <message>
        <source>Random values</source>
        <translation>Valores aleatórios</translation>
    </message>
    <message>
        <source>Sorted values</source>
        <translation>Valores ordenados</translation>
    </message>
    <message>
        <source>Element count</source>
        <translation>Número de elementos</translation>
    </message>
    <message>
        <source>Growth chart, n log2 n and moves</source>
        <translation>Gráfico de crescimento, n log2 n e movimentações</translation>
    </message>
    <message>
        <source>Second chart, unused</source>
        <translation>Segundo gráfico, não usado</translation>
    </message>
    <message>
        <source>Fill with n random values</source>
        <translation>Preencher com n valores aleatórios</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves</source>
        <translation>Ordenar uma cópia e contar suas movimentações</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n log2 n</source>
        <translation>Varrer n de 1 até a contagem, traçando as movimentações contra n log2 n</translation>
    </message>
    <message>
        <source>The count n, counts above 1000 are capped at 1000</source>
        <translation>A contagem n, contagens acima de 1000 são limitadas a 1000</translation>
    </message>
    <message>
        <source>Keys on the chart</source>
        <translation>Teclas no gráfico</translation>
    </message>
    <message>
        <source>Keys in the lists</source>
        <translation>Teclas nas listas</translation>
    </message>
    <message>
        <source>Keys in the window</source>
        <translation>Teclas na janela</translation>
    </message>
    <message>
        <source>Ctrl 1 makes n random values.</source>
        <translation>Ctrl 1 cria n valores aleatórios.</translation>
    </message>
    <message>
        <source>Ctrl 2 sorts them and counts the moves.</source>
        <translation>Ctrl 2 os ordena e conta as movimentações.</translation>
    </message>
    <message>
        <source>Ctrl 3 sweeps n from 1 to the count and draws the chart.</source>
        <translation>Ctrl 3 varre n de 1 até a contagem e traça o gráfico.</translation>
    </message>
    <message>
        <source>Tab and Shift Tab move from one control to the next.</source>
        <translation>Tab e Shift Tab passam de um controle ao seguinte.</translation>
    </message>
    <message>
        <source>F1 opens this help, from any part of the window.</source>
        <translation>F1 abre esta ajuda, de qualquer parte da janela.</translation>
    </message>
    <message>
        <source>This chart stays empty. The sweep draws in the chart above.</source>
        <translation>Este gráfico fica vazio. A varredura traça no gráfico acima.</translation>
    </message>
    <message>
        <source>Ctrl+3 sweeps n from 1 to the count</source>
        <translation>Ctrl+3 varre n de 1 até a contagem</translation>
    </message>
</context>
<context>
    <name>TGoToDialog</name>
    <message>
        <source>Go to n</source>
        <translation>Ir para n</translation>
    </message>
    <message>
        <source>&amp;Size n</source>
        <translation>&amp;Tamanho n</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Type a whole number from %1 to %2.</source>
        <translation>Digite um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>The chart has no point for n %1. Type another n.</source>
        <translation>O gráfico não tem ponto para n %1. Digite outro n.</translation>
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
        <translation>movimentações</translation>
    </message>
</context>
<context>
    <name>TGrowthTableProxy</name>
    <message>
        <source>difference</source>
        <translation>diferença</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>razão</translation>
    </message>
    <message>
        <source>moves minus n log2 n</source>
        <translation>movimentações menos n log2 n</translation>
    </message>
    <message>
        <source>moves divided by n log2 n</source>
        <translation>movimentações divididas por n log2 n</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Keys and how to read this chart</source>
        <translation>Teclas e como ler este gráfico</translation>
    </message>
    <message>
        <source>How to read this chart</source>
        <translation>Como ler este gráfico</translation>
    </message>
    <message>
        <source>About sortgrowth</source>
        <translation>Sobre o sortgrowth</translation>
    </message>
    <message>
        <source>About sortgrowth, in the menus, shows the version and the licence.</source>
        <translation>Sobre o sortgrowth, nos menus, mostra a versão e a licença.</translation>
    </message>
    <message>
        <source>The chart shows how much work a merge sort does as n grows.</source>
        <translation>O gráfico mostra quanto trabalho uma ordenação por intercalação faz quando n cresce.</translation>
    </message>
    <message>
        <source>n is how many values are sorted.</source>
        <translation>n é quantos valores são ordenados.</translation>
    </message>
    <message>
        <source>A move is one value written by the merges.</source>
        <translation>Uma movimentação é um valor escrito pelas intercalações.</translation>
    </message>
    <message>
        <source>The green solid line is the moves, counted for each n.</source>
        <translation>A linha verde contínua são as movimentações, contadas para cada n.</translation>
    </message>
    <message>
        <source>The red dashed line is n log2 n, the usual estimate.</source>
        <translation>A linha vermelha tracejada é n log2 n, a estimativa usual.</translation>
    </message>
    <message>
        <source>The moves are never below n log2 n.</source>
        <translation>As movimentações nunca ficam abaixo de n log2 n.</translation>
    </message>
    <message>
        <source>At powers of two, such as 64 or 128, the two are equal.</source>
        <translation>Nas potências de dois, como 64 ou 128, os dois são iguais.</translation>
    </message>
    <message>
        <source>Between them, the moves rise a little above.</source>
        <translation>Entre elas, as movimentações sobem um pouco acima.</translation>
    </message>
    <message>
        <source>The count depends only on n, not on the random values.</source>
        <translation>A contagem depende só de n, não dos valores aleatórios.</translation>
    </message>
    <message>
        <source>The merges write each value once at every level, whatever the values are.</source>
        <translation>As intercalações escrevem cada valor uma vez em cada nível, sejam quais forem os valores.</translation>
    </message>
    <message>
        <source>The ratio view shows moves divided by n log2 n.</source>
        <translation>A visão da razão mostra as movimentações divididas por n log2 n.</translation>
    </message>
    <message>
        <source>It is 1 at each power of two.</source>
        <translation>Vale 1 em cada potência de dois.</translation>
    </message>
    <message>
        <source>The log scale for n gives each power of two the same width.</source>
        <translation>A escala logarítmica para n dá a cada potência de dois a mesma largura.</translation>
    </message>
    <message>
        <source>Sound plays the curves as pitch, higher for more moves.</source>
        <translation>O som toca as curvas como altura, mais aguda para mais movimentações.</translation>
    </message>
    <message>
        <source>Left and right in stereo follow n.</source>
        <translation>Esquerda e direita no estéreo seguem n.</translation>
    </message>
    <message>
        <source>The menu of the chart also shows the data as a table.</source>
        <translation>O menu do gráfico também mostra os dados como uma tabela.</translation>
    </message>
</context>
<context>
    <name>TLicenceBox</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, versão 3</translation>
    </message>
    <message>
        <source>The licence&apos;s text is missing from this build; it is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>O texto da licença está ausente nesta compilação; ele está em https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Up and Down go from one value to the next.</source>
        <translation>Para cima e Para baixo passam de um valor ao seguinte.</translation>
    </message>
    <message>
        <source>Page Up and Page Down go a page at a time.</source>
        <translation>Page Up e Page Down vão uma página por vez.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last.</source>
        <translation>Home e End vão ao primeiro e ao último.</translation>
    </message>
    <message>
        <source>Ctrl C copies the chosen value.</source>
        <translation>Ctrl C copia o valor escolhido.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>A tecla Menu ou Shift F10 abre o menu.</translation>
    </message>
</context>
<context>
    <name>TPresentation</name>
    <message>
        <source>Present</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>F11 shows the chart alone on the whole screen, for a class, and back.</source>
        <translation>F11 mostra o gráfico sozinho na tela inteira, para uma turma, e volta.</translation>
    </message>
    <message>
        <source>Presentation, the chart alone. F11 goes back.</source>
        <translation>Apresentação, o gráfico sozinho. F11 volta.</translation>
    </message>
    <message>
        <source>Back to the window.</source>
        <translation>De volta à janela.</translation>
    </message>
</context>
<context>
    <name>TSaveFolder</name>
    <message>
        <source>%1 file saved.</source>
        <translation>Arquivo %1 salvo.</translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>No sound output was found: no sound server is running.</source>
        <translation>Nenhuma saída de áudio foi encontrada: nenhum servidor de som está em execução.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44.1 kHz 16-bit stereo sound.</source>
        <translation>A saída de áudio não consegue reproduzir som estéreo de 16 bits a 44,1 kHz.</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>In the count field, Up and Down step the count up and down.</source>
        <translation>No campo da contagem, Para cima e Para baixo aumentam e diminuem a contagem.</translation>
    </message>
</context>
<context>
    <name>TZoomKeys</name>
    <message>
        <source>Ctrl plus and Ctrl minus make the whole window larger or smaller.</source>
        <translation>Ctrl mais e Ctrl menos aumentam ou diminuem a janela inteira.</translation>
    </message>
    <message>
        <source>Ctrl 0 sets the window back to its normal size.</source>
        <translation>Ctrl 0 volta a janela ao seu tamanho normal.</translation>
    </message>
    <message>
        <source>Size %1 percent</source>
        <translation>Zoom %1 por cento</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Watch how much work a top-down merge sort does as its input grows.</source>
        <translation>Veja quanto trabalho uma ordenação por intercalação descendente faz à medida que sua entrada cresce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Try &apos;sortgrowth --help&apos; for more information.</source>
        <translation>Tente “sortgrowth --help” para mais informações.</translation>
    </message>
</context>
</TS>

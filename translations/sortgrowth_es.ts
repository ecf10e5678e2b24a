<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChartExport</name>
    <message>
        <source>Not every byte could be written; the disk may be full.</source>
        <translation>No se pudieron escribir todos los bytes; puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>No se pudo codificar la imagen.</translation>
    </message>
    <message>
        <source>The image could not be drawn.</source>
        <translation>No se pudo dibujar la imagen.</translation>
    </message>
</context>
<context>
    <name>GrowthTable</name>
    <message>
        <source>none (n·log2 n is 0)</source>
        <translation>ninguno (n·log2 n es 0)</translation>
    </message>
    <message>
        <source>n = %1
moves: %2
n·log2 n: %3
difference: %4
ratio: %5
%6</source>
        <translation>n = %1
movimientos: %2
n·log2 n: %3
diferencia: %4
cociente: %5
%6</translation>
    </message>
    <message>
        <source>n %1, n log2 n %2, moves %3</source>
        <translation>n %1, n log2 n %2, movimientos %3</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation>cociente %1</translation>
    </message>
    <message>
        <source>Sweep done, no sizes to plot.</source>
        <translation>Barrido terminado, ningún tamaño que trazar.</translation>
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
        <translation>Aún no hay datos. Un barrido traza aquí los movimientos y n log2 n.</translation>
    </message>
    <message>
        <source>n from %1 to %2.</source>
        <translation>n de %1 a %2.</translation>
    </message>
    <message>
        <source>At n %1, %2 moves, n log2 n %3.</source>
        <translation>En n %1, %2 movimientos, n log2 n %3.</translation>
    </message>
    <message>
        <source>They are equal at powers of two.</source>
        <translation>Son iguales en las potencias de dos.</translation>
    </message>
    <message numerus="yes">
        <source>They are equal at %1 of %n sizes.</source>
        <translation>
            <numerusform>Son iguales en %1 de %n tamaño.</numerusform>
            <numerusform>Son iguales en %1 de %n tamaños.</numerusform>
        </translation>
    </message>
    <message>
        <source>At most %1 percent above, at n %2.</source>
        <translation>Como mucho un %1 por ciento por encima, en n %2.</translation>
    </message>
    <message>
        <source>moves = closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</source>
        <translation>movimientos = forma cerrada
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</translation>
    </message>
    <message>
        <source>moves ≠ closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</source>
        <translation>movimientos ≠ forma cerrada
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</translation>
    </message>
    <message>
        <source>%1 moves, sweep %2 to %3, n log2 n %4.</source>
        <translation>Barrido %2 a %3, %1 movimientos, n log2 n %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are below %2 at %3 of %n sizes.</source>
        <translation>
            <numerusform>Los %1 están por debajo de %2 en %3 de %n tamaño.</numerusform>
            <numerusform>Los %1 están por debajo de %2 en %3 de %n tamaños.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 are never below %2.</source>
        <translation>Los %1 nunca están por debajo de %2.</translation>
    </message>
    <message>
        <source>Closed form means the exact count of %1 this merge sort makes for n.</source>
        <translation>La forma cerrada es la cuenta exacta de %1 que hace este ordenamiento por mezcla para n.</translation>
    </message>
    <message>
        <source>A peak is where the %1 are furthest above %2.</source>
        <translation>Un pico es donde los %1 están más por encima de %2.</translation>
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
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>No se pudo guardar %1:
%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About sortgrowth</source>
        <translation>Acerca de sortgrowth</translation>
    </message>
    <message>
        <source>&amp;Licence…</source>
        <translation>&amp;Licencia…</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Watch how much work a merge sort does as its input grows.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth is free software, without any warranty. You may share and change it under the terms of the GNU General Public License, version 3, or, at your option, any later version. See the licence for the details.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Observe cuánto trabajo hace un ordenamiento por mezcla a medida que crece su entrada.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth es software libre, sin ninguna garantía. Puede compartirlo y modificarlo según los términos de la GNU General Public License, versión 3, o, a su elección, cualquier versión posterior. Consulte la licencia para más detalles.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>Reset zoom</source>
        <translation>Restablecer el zoom</translation>
    </message>
    <message>
        <source>Plus and minus zoom, 0 resets the zoom.</source>
        <translation>Más y menos hacen zoom, 0 restablece el zoom.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>La tecla Menú o Mayús F10 abre el menú.</translation>
    </message>
    <message>
        <source>With the mouse, drag a box to zoom, or turn the wheel. The middle button pans, and a double click resets.</source>
        <translation>Con el ratón, arrastre un rectángulo para hacer zoom, o gire la rueda. El botón central desplaza y un doble clic restablece.</translation>
    </message>
</context>
<context>
    <name>TChartAccessible</name>
    <message>
        <source>F1 for keys and help.</source>
        <translation>F1 para las teclas y la ayuda.</translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Show moves and n log2 n</source>
        <translation>Mostrar movimientos y n log2 n</translation>
    </message>
    <message>
        <source>Show the ratio of moves to n log2 n</source>
        <translation>Mostrar el cociente entre movimientos y n log2 n</translation>
    </message>
    <message>
        <source>%1, sweep at n %2</source>
        <translation>%1, barrido en n %2</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copiar datos</translation>
    </message>
    <message>
        <source>Save data as CSV…</source>
        <translation>Guardar datos como CSV…</translation>
    </message>
    <message>
        <source>Save image as PNG…</source>
        <translation>Guardar imagen como PNG…</translation>
    </message>
    <message>
        <source>Save image as SVG…</source>
        <translation>Guardar imagen como SVG…</translation>
    </message>
    <message>
        <source>1 = n·log2 n</source>
        <translation>1 = n·log2 n</translation>
    </message>
    <message>
        <source>moves ÷ n·log2 n</source>
        <translation>movimientos ÷ n·log2 n</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Guardar datos como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save image as PNG</source>
        <translation>Guardar imagen como PNG</translation>
    </message>
    <message>
        <source>Save image as SVG</source>
        <translation>Guardar imagen como SVG</translation>
    </message>
    <message>
        <source>SVG images (*.svg);;All files (*)</source>
        <translation>Imágenes SVG (*.svg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Log scale for n</source>
        <translation>Escala logarítmica para n</translation>
    </message>
    <message>
        <source>Show data table</source>
        <translation>Mostrar la tabla de datos</translation>
    </message>
    <message>
        <source>PNG image, the chart as shown, %1 × %2 pixels (*.png)</source>
        <translation>Imagen PNG, el gráfico tal como se muestra, %1 × %2 píxeles (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice as large, %1 × %2 pixels (*.png)</source>
        <translation>Imagen PNG, el doble de grande, %1 × %2 píxeles (*.png)</translation>
    </message>
    <message>
        <source>PNG image for slides, %1 × %2 pixels (*.png)</source>
        <translation>Imagen PNG para diapositivas, %1 × %2 píxeles (*.png)</translation>
    </message>
    <message>
        <source>Ctrl T shows the data as a table.</source>
        <translation>Ctrl T muestra los datos como una tabla.</translation>
    </message>
</context>
<context>
    <name>TChartAnnouncer</name>
    <message>
        <source>Log scale for n, the powers of two evenly spaced</source>
        <translation>Escala logarítmica para n, las potencias de dos a intervalos iguales</translation>
    </message>
    <message>
        <source>Linear scale for n</source>
        <translation>Escala lineal para n</translation>
    </message>
    <message>
        <source>Ratio view on, moves divided by n log2 n</source>
        <translation>Vista de cociente activada, movimientos divididos entre n log2 n</translation>
    </message>
    <message>
        <source>Ratio view off, moves and n log2 n</source>
        <translation>Vista de cociente desactivada, movimientos y n log2 n</translation>
    </message>
</context>
<context>
    <name>TChartCaption</name>
    <message>
        <source>F1: keys and help</source>
        <translation>F1: teclas y ayuda</translation>
    </message>
    <message>
        <source>%1 (solid)</source>
        <translation>%1 (continua)</translation>
    </message>
    <message>
        <source>%1 (dashed)</source>
        <translation>%1 (discontinua)</translation>
    </message>
    <message>
        <source>%1 against %2.</source>
        <translation>%1 frente a %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>TChartPlayer</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play done</source>
        <translation>Reproducción terminada</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation>Reproducción detenida</translation>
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
        <translation>Espacio reproduce el gráfico y lo pone en pausa, Escape lo detiene.</translation>
    </message>
    <message>
        <source>Comma and full stop make the play slower and faster.</source>
        <translation>Coma y punto hacen la reproducción más lenta y más rápida.</translation>
    </message>
    <message>
        <source>ratio %1 to %2</source>
        <translation>cociente de %1 a %2</translation>
    </message>
    <message>
        <source>moves %1 to %2</source>
        <translation>movimientos de %1 a %2</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>movimientos</translation>
    </message>
    <message numerus="yes">
        <source>Play: %n seconds</source>
        <translation>
            <numerusform>Reproducción: %n segundo</numerusform>
            <numerusform>Reproducción: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu plays the voices together, or in turn with n log2 n first.</source>
        <translation>El menú hace sonar las voces juntas, o una tras otra con n log2 n primero.</translation>
    </message>
    <message>
        <source>Shift End plays from the marker to the end, Shift Home back to the start.</source>
        <translation>Mayús Fin reproduce desde la marca hasta el último n, Mayús Inicio hacia atrás hasta el primero.</translation>
    </message>
    <message>
        <source>Voices one after the other</source>
        <translation>Voces una tras otra</translation>
    </message>
    <message>
        <source>Voices together</source>
        <translation>Voces juntas</translation>
    </message>
    <message>
        <source>%1, no sound output</source>
        <translation>%1, no hay salida de audio</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds each</source>
        <translation>
            <numerusform>%n segundo cada una</numerusform>
            <numerusform>%n segundos cada una</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <translation>menos de un segundo</translation>
    </message>
    <message>
        <source>under a second each</source>
        <translation>menos de un segundo cada una</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4</source>
        <translation>Reproduciendo n %1 a %2, %3, %4</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4, n log2 n first</source>
        <translation>Reproduciendo n %1 a %2, %3, %4, primero n log2 n</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused at n %1, moves %2, n log2 n %3</source>
        <translation>En pausa en n %1, %2 movimientos, n log2 n %3</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>diferencia</translation>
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
        <translation>Izquierda y Derecha pasan de un n al siguiente.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last n in view.</source>
        <translation>Inicio y Fin van al primer y al último n de la vista.</translation>
    </message>
    <message>
        <source>Page Up and Page Down jump by a tenth of the points in view.</source>
        <translation>Re Pág y Av Pág saltan una décima parte de los puntos de la vista.</translation>
    </message>
    <message>
        <source>Ctrl Left and Ctrl Right go to the previous or next power of two.</source>
        <translation>Ctrl Izquierda y Ctrl Derecha van a la potencia de dos anterior o siguiente.</translation>
    </message>
    <message>
        <source>Square brackets, or Ctrl Up and Down, go to the previous or next peak.</source>
        <translation>Los corchetes, o Ctrl Arriba y Abajo, van al pico anterior o siguiente.</translation>
    </message>
    <message>
        <source>Ctrl G asks for an n to go to.</source>
        <translation>Ctrl G pide un n al que ir.</translation>
    </message>
    <message>
        <source>No further peak</source>
        <translation>No hay pico siguiente</translation>
    </message>
    <message>
        <source>No earlier peak</source>
        <translation>No hay pico anterior</translation>
    </message>
</context>
<context>
    <name>TChartSound</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Save sound as WAV…</source>
        <translation>Guardar sonido como WAV…</translation>
    </message>
    <message>
        <source>Sound, off, no sound output</source>
        <translation>Sonido, desactivado, no hay salida de audio</translation>
    </message>
    <message>
        <source>Save sound as WAV</source>
        <translation>Guardar sonido como WAV</translation>
    </message>
    <message>
        <source>WAV sound (*.wav);;All files (*)</source>
        <translation>Sonido WAV (*.wav);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Sound lost: no sound output</source>
        <translation>Sonido perdido: no hay salida de audio</translation>
    </message>
</context>
<context>
    <name>TCountNote</name>
    <message>
        <source>A count that cannot be read counts as %1</source>
        <translation>Una cantidad que no se puede leer cuenta como %1</translation>
    </message>
    <message>
        <source>Counts below 1 give no values</source>
        <translation>Las cantidades menores que 1 no dan ningún valor</translation>
    </message>
    <message>
        <source>Counts above %1 are capped at %1</source>
        <translation>Las cantidades mayores que %1 se limitan a %1</translation>
    </message>
</context>
<context>
    <name>TDataTableWindow</name>
    <message>
        <source>Data table</source>
        <translation>Tabla de datos</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n fila.</numerusform>
            <numerusform>%n filas.</numerusform>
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
        <translation>movimientos</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message numerus="yes">
        <source>%n random values</source>
        <translation>
            <numerusform>%n valor aleatorio</numerusform>
            <numerusform>%n valores aleatorios</numerusform>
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
        <translation>Llenar con n valores aleatorios (Ctrl+1)</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves (Ctrl+2)</source>
        <translation>Ordenar una copia y contar sus movimientos (Ctrl+2)</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n·log2 n (Ctrl+3)</source>
        <translation>Barrer n desde 1 hasta la cantidad, trazando los movimientos frente a n·log2 n (Ctrl+3)</translation>
    </message>
    <message>
        <source>The count n; counts above 1000 are capped at 1000</source>
        <translation>La cantidad n; las cantidades mayores que 1000 se limitan a 1000</translation>
    </message>
    <message>
        <source>Generate random values</source>
        <translation>Generar valores aleatorios</translation>
    </message>
    <message>
        <source>Sort and count moves</source>
        <translation>Ordenar y contar movimientos</translation>
    </message>
    <message>
        <source>Sweep and plot growth</source>
        <translation>Barrer y trazar el crecimiento</translation>
    </message>
    <message>
        <source>Random values</source>
        <translation>Valores aleatorios</translation>
    </message>
    <message>
        <source>Sorted values</source>
        <translation>Valores ordenados</translation>
    </message>
    <message>
        <source>Element count</source>
        <translation>Cantidad de elementos</translation>
    </message>
    <message>
        <source>Growth chart, n log2 n and moves</source>
        <translation>Gráfico de crecimiento, n log2 n y movimientos</translation>
    </message>
    <message>
        <source>Second chart, unused</source>
        <translation>Segundo gráfico, sin usar</translation>
    </message>
    <message>
        <source>Fill with n random values</source>
        <translation>Llenar con n valores aleatorios</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves</source>
        <translation>Ordenar una copia y contar sus movimientos</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n log2 n</source>
        <translation>Barrer n desde 1 hasta la cantidad, trazando los movimientos frente a n log2 n</translation>
    </message>
    <message>
        <source>The count n, counts above 1000 are capped at 1000</source>
        <translation>La cantidad n, las cantidades mayores que 1000 se limitan a 1000</translation>
    </message>
    <message>
        <source>Keys on the chart</source>
        <translation>Teclas en el gráfico</translation>
    </message>
    <message>
        <source>Keys in the lists</source>
        <translation>Teclas en las listas</translation>
    </message>
    <message>
        <source>Keys in the window</source>
        <translation>Teclas en la ventana</translation>
    </message>
    <message>
        <source>Ctrl 1 makes n random values.</source>
        <translation>Ctrl 1 crea n valores aleatorios.</translation>
    </message>
    <message>
        <source>Ctrl 2 sorts them and counts the moves.</source>
        <translation>Ctrl 2 los ordena y cuenta los movimientos.</translation>
    </message>
    <message>
        <source>Ctrl 3 sweeps n from 1 to the count and draws the chart.</source>
        <translation>Ctrl 3 barre n desde 1 hasta la cantidad y traza el gráfico.</translation>
    </message>
    <message>
        <source>Tab and Shift Tab move from one control to the next.</source>
        <translation>Tab y Mayús Tab pasan de un control al siguiente.</translation>
    </message>
    <message>
        <source>F1 opens this help, from any part of the window.</source>
        <translation>F1 abre esta ayuda, desde cualquier parte de la ventana.</translation>
    </message>
    <message>
        <source>This chart stays empty. The sweep draws in the chart above.</source>
        <translation>Este gráfico queda vacío. El barrido traza en el gráfico de arriba.</translation>
    </message>
    <message>
        <source>Ctrl+3 sweeps n from 1 to the count</source>
        <translation>Ctrl+3 barre n desde 1 hasta la cantidad</translation>
    </message>
</context>
<context>
    <name>TGoToDialog</name>
    <message>
        <source>Go to n</source>
        <translation>Ir a n</translation>
    </message>
    <message>
        <source>&amp;Size n</source>
        <translation>&amp;Tamaño n</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Type a whole number from %1 to %2.</source>
        <translation>Escriba un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>The chart has no point for n %1. Type another n.</source>
        <translation>El gráfico no tiene ningún punto para n %1. Escriba otro n.</translation>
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
        <translation>movimientos</translation>
    </message>
</context>
<context>
    <name>TGrowthTableProxy</name>
    <message>
        <source>difference</source>
        <translation>diferencia</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>cociente</translation>
    </message>
    <message>
        <source>moves minus n log2 n</source>
        <translation>movimientos menos n log2 n</translation>
    </message>
    <message>
        <source>moves divided by n log2 n</source>
        <translation>movimientos divididos entre n log2 n</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Keys and how to read this chart</source>
        <translation>Teclas y cómo leer este gráfico</translation>
    </message>
    <message>
        <source>How to read this chart</source>
        <translation>Cómo leer este gráfico</translation>
    </message>
    <message>
        <source>About sortgrowth</source>
        <translation>Acerca de sortgrowth</translation>
    </message>
    <message>
        <source>About sortgrowth, in the menus, shows the version and the licence.</source>
        <translation>Acerca de sortgrowth, en los menús, muestra la versión y la licencia.</translation>
    </message>
    <message>
        <source>The chart shows how much work a merge sort does as n grows.</source>
        <translation>El gráfico muestra cuánto trabajo hace un ordenamiento por mezcla cuando n crece.</translation>
    </message>
    <message>
        <source>n is how many values are sorted.</source>
        <translation>n es la cantidad de valores ordenados.</translation>
    </message>
    <message>
        <source>A move is one value written by the merges.</source>
        <translation>Un movimiento es un valor escrito por las mezclas.</translation>
    </message>
    <message>
        <source>The green solid line is the moves, counted for each n.</source>
        <translation>La línea verde continua son los movimientos, contados para cada n.</translation>
    </message>
    <message>
        <source>The red dashed line is n log2 n, the usual estimate.</source>
        <translation>La línea roja discontinua es n log2 n, la estimación habitual.</translation>
    </message>
    <message>
        <source>The moves are never below n log2 n.</source>
        <translation>Los movimientos nunca están por debajo de n log2 n.</translation>
    </message>
    <message>
        <source>At powers of two, such as 64 or 128, the two are equal.</source>
        <translation>En las potencias de dos, como 64 o 128, los dos son iguales.</translation>
    </message>
    <message>
        <source>Between them, the moves rise a little above.</source>
        <translation>Entre ellas, los movimientos suben un poco por encima.</translation>
    </message>
    <message>
        <source>The count depends only on n, not on the random values.</source>
        <translation>La cuenta depende solo de n, no de los valores aleatorios.</translation>
    </message>
    <message>
        <source>The merges write each value once at every level, whatever the values are.</source>
        <translation>Las mezclas escriben cada valor una vez en cada nivel, sean cuales sean los valores.</translation>
    </message>
    <message>
        <source>The ratio view shows moves divided by n log2 n.</source>
        <translation>La vista de cociente muestra los movimientos divididos entre n log2 n.</translation>
    </message>
    <message>
        <source>It is 1 at each power of two.</source>
        <translation>Vale 1 en cada potencia de dos.</translation>
    </message>
    <message>
        <source>The log scale for n gives each power of two the same width.</source>
        <translation>La escala logarítmica para n da a cada potencia de dos el mismo ancho.</translation>
    </message>
    <message>
        <source>Sound plays the curves as pitch, higher for more moves.</source>
        <translation>El sonido toca las curvas como tono, más agudo para más movimientos.</translation>
    </message>
    <message>
        <source>Left and right in stereo follow n.</source>
        <translation>Izquierda y derecha en estéreo siguen a n.</translation>
    </message>
    <message>
        <source>The menu of the chart also shows the data as a table.</source>
        <translation>El menú del gráfico también muestra los datos como una tabla.</translation>
    </message>
</context>
<context>
    <name>TLicenceBox</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, versión 3</translation>
    </message>
    <message>
        <source>The licence&apos;s text is missing from this build; it is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>El texto de la licencia falta en esta compilación; está en https://www.gnu.org/licenses/gpl-3.0.html</translation>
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
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Up and Down go from one value to the next.</source>
        <translation>Arriba y Abajo pasan de un valor al siguiente.</translation>
    </message>
    <message>
        <source>Page Up and Page Down go a page at a time.</source>
        <translation>Re Pág y Av Pág van de página en página.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last.</source>
        <translation>Inicio y Fin van al primero y al último.</translation>
    </message>
    <message>
        <source>Ctrl C copies the chosen value.</source>
        <translation>Ctrl C copia el valor elegido.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>La tecla Menú o Mayús F10 abre el menú.</translation>
    </message>
</context>
<context>
    <name>TPresentation</name>
    <message>
        <source>Present</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>F11 shows the chart alone on the whole screen, for a class, and back.</source>
        <translation>F11 muestra el gráfico solo en toda la pantalla, para una clase, y vuelve.</translation>
    </message>
    <message>
        <source>Presentation, the chart alone. F11 goes back.</source>
        <translation>Presentación, el gráfico solo. F11 vuelve.</translation>
    </message>
    <message>
        <source>Back to the window.</source>
        <translation>De vuelta a la ventana.</translation>
    </message>
</context>
<context>
    <name>TSaveFolder</name>
    <message>
        <source>%1 file saved.</source>
        <translation>Archivo %1 guardado.</translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>No sound output was found: no sound server is running.</source>
        <translation>No se encontró ninguna salida de audio: no hay ningún servidor de sonido en marcha.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44.1 kHz 16-bit stereo sound.</source>
        <translation>La salida de audio no puede reproducir sonido estéreo de 16 bits a 44,1 kHz.</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>In the count field, Up and Down step the count up and down.</source>
        <translation>En el campo de la cantidad, Arriba y Abajo suben y bajan la cantidad.</translation>
    </message>
</context>
<context>
    <name>TZoomKeys</name>
    <message>
        <source>Ctrl plus and Ctrl minus make the whole window larger or smaller.</source>
        <translation>Ctrl más y Ctrl menos agrandan o reducen toda la ventana.</translation>
    </message>
    <message>
        <source>Ctrl 0 sets the window back to its normal size.</source>
        <translation>Ctrl 0 devuelve la ventana a su tamaño normal.</translation>
    </message>
    <message>
        <source>Size %1 percent</source>
        <translation>Zoom %1 por ciento</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Watch how much work a top-down merge sort does as its input grows.</source>
        <translation>Observar cuánto trabajo hace un ordenamiento por mezcla descendente a medida que crece su entrada.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Try &apos;sortgrowth --help&apos; for more information.</source>
        <translation>Pruebe «sortgrowth --help» para más información.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChartExport</name>
    <message>
        <source>Not every byte could be written; the disk may be full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrowthTable</name>
    <message>
        <source>none (n·log2 n is 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = %1
moves: %2
n·log2 n: %3
difference: %4
ratio: %5
%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n %1, n log2 n %2, moves %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep done, no sizes to plot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data yet. A sweep draws moves and n log2 n here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At n %1, %2 moves, n log2 n %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are equal at powers of two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>They are equal at %1 of %n sizes.</source>
        <translation>
            <numerusform>They are equal at %1 of %n size.</numerusform>
            <numerusform>They are equal at %1 of %n sizes.</numerusform>
        </translation>
    </message>
    <message>
        <source>At most %1 percent above, at n %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves = closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves ≠ closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moves, sweep %2 to %3, n log2 n %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 are below %2 at %3 of %n sizes.</source>
        <translation>
            <numerusform>%1 are below %2 at %3 of %n size.</numerusform>
            <numerusform>%1 are below %2 at %3 of %n sizes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 are never below %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed form means the exact count of %1 this merge sort makes for n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A peak is where the %1 are furthest above %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunGuarded</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About sortgrowth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Licence…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Watch how much work a merge sort does as its input grows.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth is free software, without any warranty. You may share and change it under the terms of the GNU General Public License, version 3, or, at your option, any later version. See the licence for the details.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>Reset zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus and minus zoom, 0 resets the zoom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the mouse, drag a box to zoom, or turn the wheel. The middle button pans, and a double click resets.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartAccessible</name>
    <message>
        <source>F1 for keys and help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Show moves and n log2 n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the ratio of moves to n log2 n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, sweep at n %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image as PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image as SVG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 = n·log2 n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves ÷ n·log2 n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG images (*.svg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log scale for n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show data table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image, the chart as shown, %1 × %2 pixels (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image, twice as large, %1 × %2 pixels (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image for slides, %1 × %2 pixels (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl T shows the data as a table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartAnnouncer</name>
    <message>
        <source>Log scale for n, the powers of two evenly spaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear scale for n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio view on, moves divided by n log2 n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio view off, moves and n log2 n</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartCaption</name>
    <message>
        <source>F1: keys and help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (solid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (dashed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartPlayer</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Space replays the chart and pauses it, Escape stops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma and full stop make the play slower and faster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Play: %n seconds</source>
        <translation>
            <numerusform>Play: %n second</numerusform>
            <numerusform>Play: %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu plays the voices together, or in turn with n log2 n first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift End plays from the marker to the end, Shift Home back to the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voices one after the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voices together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, no sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds each</source>
        <translation>
            <numerusform>%n second each</numerusform>
            <numerusform>%n seconds each</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under a second each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4, n log2 n first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused at n %1, moves %2, n log2 n %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>n %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left and Right step from one n to the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home and End go to the first and last n in view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up and Page Down jump by a tenth of the points in view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl Left and Ctrl Right go to the previous or next power of two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square brackets, or Ctrl Up and Down, go to the previous or next peak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl G asks for an n to go to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No further peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No earlier peak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartSound</name>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sound as WAV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound, off, no sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sound as WAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV sound (*.wav);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound lost: no sound output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCountNote</name>
    <message>
        <source>A count that cannot be read counts as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts below 1 give no values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts above %1 are capped at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDataTableWindow</name>
    <message>
        <source>Data table</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n row.</numerusform>
            <numerusform>%n rows.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>n·log2 n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n random values</source>
        <translation>
            <numerusform>%n random value</numerusform>
            <numerusform>%n random values</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values sorted</source>
        <translation>
            <numerusform>%n value sorted</numerusform>
            <numerusform>%n values sorted</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill with n random values (Ctrl+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort a copy and count its moves (Ctrl+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n·log2 n (Ctrl+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The count n; counts above 1000 are capped at 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate random values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort and count moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep and plot growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth chart, n log2 n and moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second chart, unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill with n random values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort a copy and count its moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n log2 n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The count n, counts above 1000 are capped at 1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys on the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys in the lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys in the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl 1 makes n random values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl 2 sorts them and counts the moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl 3 sweeps n from 1 to the count and draws the chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab and Shift Tab move from one control to the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 opens this help, from any part of the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This chart stays empty. The sweep draws in the chart above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+3 sweeps n from 1 to the count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGoToDialog</name>
    <message>
        <source>Go to n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a whole number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart has no point for n %1. Type another n.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGrowthModel</name>
    <message>
        <source>n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n log2 n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGrowthTableProxy</name>
    <message>
        <source>difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves minus n log2 n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moves divided by n log2 n</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Keys and how to read this chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to read this chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About sortgrowth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About sortgrowth, in the menus, shows the version and the licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart shows how much work a merge sort does as n grows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n is how many values are sorted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A move is one value written by the merges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The green solid line is the moves, counted for each n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The red dashed line is n log2 n, the usual estimate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moves are never below n log2 n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At powers of two, such as 64 or 128, the two are equal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between them, the moves rise a little above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The count depends only on n, not on the random values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The merges write each value once at every level, whatever the values are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ratio view shows moves divided by n log2 n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is 1 at each power of two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log scale for n gives each power of two the same width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound plays the curves as pitch, higher for more moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left and right in stereo follow n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu of the chart also shows the data as a table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLicenceBox</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The licence&apos;s text is missing from this build; it is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up and Down go from one value to the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up and Page Down go a page at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home and End go to the first and last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl C copies the chosen value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPresentation</name>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11 shows the chart alone on the whole screen, for a class, and back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation, the chart alone. F11 goes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSaveFolder</name>
    <message>
        <source>%1 file saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>No sound output was found: no sound server is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound output cannot play 44.1 kHz 16-bit stereo sound.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>In the count field, Up and Down step the count up and down.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TZoomKeys</name>
    <message>
        <source>Ctrl plus and Ctrl minus make the whole window larger or smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl 0 sets the window back to its normal size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1 percent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch how much work a top-down merge sort does as its input grows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;sortgrowth --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChartExport</name>
    <message>
        <source>Not every byte could be written; the disk may be full.</source>
        <translation>未能写入全部字节；磁盘可能已满。</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>无法编码图像。</translation>
    </message>
    <message>
        <source>The image could not be drawn.</source>
        <translation>无法绘制图像。</translation>
    </message>
</context>
<context>
    <name>GrowthTable</name>
    <message>
        <source>none (n·log2 n is 0)</source>
        <translation>无（n·log2 n 为 0）</translation>
    </message>
    <message>
        <source>n = %1
moves: %2
n·log2 n: %3
difference: %4
ratio: %5
%6</source>
        <translation>n = %1
移动次数：%2
n·log2 n：%3
差值：%4
比值：%5
%6</translation>
    </message>
    <message>
        <source>n %1, n log2 n %2, moves %3</source>
        <translation>n %1，n log2 n %2，移动次数 %3</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation>比值 %1</translation>
    </message>
    <message>
        <source>Sweep done, no sizes to plot.</source>
        <translation>扫描完成，没有可绘制的规模。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>n %1, %2</source>
        <translation>n %1，%2</translation>
    </message>
    <message>
        <source>No data yet. A sweep draws moves and n log2 n here.</source>
        <translation>尚无数据。扫描会在这里绘制移动次数和 n log2 n。</translation>
    </message>
    <message>
        <source>n from %1 to %2.</source>
        <translation>n 从 %1 到 %2。</translation>
    </message>
    <message>
        <source>At n %1, %2 moves, n log2 n %3.</source>
        <translation>在 n %1 处，移动次数 %2，n log2 n 为 %3。</translation>
    </message>
    <message>
        <source>They are equal at powers of two.</source>
        <translation>在 2 的幂处两者相等。</translation>
    </message>
    <message numerus="yes">
        <source>They are equal at %1 of %n sizes.</source>
        <translation>
            <numerusform>在 %n 个规模中有 %1 个两者相等。</numerusform>
        </translation>
    </message>
    <message>
        <source>At most %1 percent above, at n %2.</source>
        <translation>最多高出百分之 %1，在 n %2 处。</translation>
    </message>
    <message>
        <source>moves = closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</source>
        <translation>移动次数 = 闭合形式
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</translation>
    </message>
    <message>
        <source>moves ≠ closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</source>
        <translation>移动次数 ≠ 闭合形式
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</translation>
    </message>
    <message>
        <source>%1 moves, sweep %2 to %3, n log2 n %4.</source>
        <translation>移动次数 %1，扫描 n 从 %2 到 %3，对照 n log2 n 为 %4。</translation>
    </message>
    <message numerus="yes">
        <source>%1 are below %2 at %3 of %n sizes.</source>
        <translation>
            <numerusform>在 %n 个规模中有 %3 个，%1低于 %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 are never below %2.</source>
        <translation>%1从不低于 %2。</translation>
    </message>
    <message>
        <source>Closed form means the exact count of %1 this merge sort makes for n.</source>
        <translation>闭合形式是此归并排序对 n 所做%1的精确计数。</translation>
    </message>
    <message>
        <source>A peak is where the %1 are furthest above %2.</source>
        <translation>峰值是%1高出 %2 最多的地方。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>RunGuarded</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>无法保存 %1：
%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About sortgrowth</source>
        <translation>关于 sortgrowth</translation>
    </message>
    <message>
        <source>&amp;Licence…</source>
        <translation>许可证(&amp;L)…</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 &amp;Qt</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Watch how much work a merge sort does as its input grows.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth is free software, without any warranty. You may share and change it under the terms of the GNU General Public License, version 3, or, at your option, any later version. See the licence for the details.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;观察归并排序的工作量如何随输入增长。&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth 是自由软件，不提供任何担保。您可以按照 GNU 通用公共许可证第 3 版，或者由您选择的任何更高版本的条款，分享和修改它。详情请见许可证。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>许可证</translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>Reset zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Plus and minus zoom, 0 resets the zoom.</source>
        <translation>加号和减号缩放，0 重置缩放。</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>菜单键或 Shift F10 打开菜单。</translation>
    </message>
    <message>
        <source>With the mouse, drag a box to zoom, or turn the wheel. The middle button pans, and a double click resets.</source>
        <translation>使用鼠标时，拖出矩形可放大，也可转动滚轮。中键平移，双击重置。</translation>
    </message>
</context>
<context>
    <name>TChartAccessible</name>
    <message>
        <source>F1 for keys and help.</source>
        <translation>按 F1 查看按键和帮助。</translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Show moves and n log2 n</source>
        <translation>显示移动次数和 n log2 n</translation>
    </message>
    <message>
        <source>Show the ratio of moves to n log2 n</source>
        <translation>显示移动次数与 n log2 n 的比值</translation>
    </message>
    <message>
        <source>%1, sweep at n %2</source>
        <translation>%1，扫描至 n %2</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>复制数据</translation>
    </message>
    <message>
        <source>Save data as CSV…</source>
        <translation>将数据另存为 CSV…</translation>
    </message>
    <message>
        <source>Save image as PNG…</source>
        <translation>将图像另存为 PNG…</translation>
    </message>
    <message>
        <source>Save image as SVG…</source>
        <translation>将图像另存为 SVG…</translation>
    </message>
    <message>
        <source>1 = n·log2 n</source>
        <translation>1 = n·log2 n</translation>
    </message>
    <message>
        <source>moves ÷ n·log2 n</source>
        <translation>移动次数 ÷ n·log2 n</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>将数据另存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save image as PNG</source>
        <translation>将图像另存为 PNG</translation>
    </message>
    <message>
        <source>Save image as SVG</source>
        <translation>将图像另存为 SVG</translation>
    </message>
    <message>
        <source>SVG images (*.svg);;All files (*)</source>
        <translation>SVG 图像 (*.svg);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Log scale for n</source>
        <translation>n 使用对数刻度</translation>
    </message>
    <message>
        <source>Show data table</source>
        <translation>显示数据表格</translation>
    </message>
    <message>
        <source>PNG image, the chart as shown, %1 × %2 pixels (*.png)</source>
        <translation>PNG 图像，按显示的图表，%1 × %2 像素 (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice as large, %1 × %2 pixels (*.png)</source>
        <translation>PNG 图像，两倍大小，%1 × %2 像素 (*.png)</translation>
    </message>
    <message>
        <source>PNG image for slides, %1 × %2 pixels (*.png)</source>
        <translation>用于幻灯片的 PNG 图像，%1 × %2 像素 (*.png)</translation>
    </message>
    <message>
        <source>Ctrl T shows the data as a table.</source>
        <translation>Ctrl T 以表格显示数据。</translation>
    </message>
</context>
<context>
    <name>TChartAnnouncer</name>
    <message>
        <source>Log scale for n, the powers of two evenly spaced</source>
        <translation>n 使用对数刻度，2 的幂等距排列</translation>
    </message>
    <message>
        <source>Linear scale for n</source>
        <translation>n 使用线性刻度</translation>
    </message>
    <message>
        <source>Ratio view on, moves divided by n log2 n</source>
        <translation>比值视图已开启，移动次数除以 n log2 n</translation>
    </message>
    <message>
        <source>Ratio view off, moves and n log2 n</source>
        <translation>比值视图已关闭，移动次数和 n log2 n</translation>
    </message>
</context>
<context>
    <name>TChartCaption</name>
    <message>
        <source>F1: keys and help</source>
        <translation>F1：按键和帮助</translation>
    </message>
    <message>
        <source>%1 (solid)</source>
        <translation>%1（实线）</translation>
    </message>
    <message>
        <source>%1 (dashed)</source>
        <translation>%1（虚线）</translation>
    </message>
    <message>
        <source>%1 against %2.</source>
        <translation>%1对比 %2。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
</context>
<context>
    <name>TChartPlayer</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play done</source>
        <translation>播放完毕</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation>播放已停止</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Space replays the chart and pauses it, Escape stops.</source>
        <translation>空格键回放图表并暂停，Esc 停止。</translation>
    </message>
    <message>
        <source>Comma and full stop make the play slower and faster.</source>
        <translation>逗号和句号使回放变慢和变快。</translation>
    </message>
    <message>
        <source>ratio %1 to %2</source>
        <translation>比值 %1 到 %2</translation>
    </message>
    <message>
        <source>moves %1 to %2</source>
        <translation>移动次数 %1 到 %2</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>移动次数</translation>
    </message>
    <message numerus="yes">
        <source>Play: %n seconds</source>
        <translation>
            <numerusform>播放：%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu plays the voices together, or in turn with n log2 n first.</source>
        <translation>菜单让声部同时播放，或先后播放，先播放 n log2 n。</translation>
    </message>
    <message>
        <source>Shift End plays from the marker to the end, Shift Home back to the start.</source>
        <translation>Shift End 从标记播放到最后一个 n，Shift Home 向回播放到第一个。</translation>
    </message>
    <message>
        <source>Voices one after the other</source>
        <translation>声部先后播放</translation>
    </message>
    <message>
        <source>Voices together</source>
        <translation>声部同时播放</translation>
    </message>
    <message>
        <source>%1, no sound output</source>
        <translation>%1，没有声音输出</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds each</source>
        <translation>
            <numerusform>每遍 %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <translation>不到 1 秒</translation>
    </message>
    <message>
        <source>under a second each</source>
        <translation>每遍不到 1 秒</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4</source>
        <translation>正在播放 n %1 到 %2，%3，两个声部同时播放，纵轴 %4</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4, n log2 n first</source>
        <translation>正在播放 n %1 到 %2，%3，先播放 n log2 n，%4</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paused at n %1, moves %2, n log2 n %3</source>
        <translation>暂停位置 n %1，移动次数共 %2 次，对照 n log2 n 为 %3</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>差距</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>n %1 to %2</source>
        <translation>n %1 到 %2</translation>
    </message>
    <message>
        <source>Left and Right step from one n to the next.</source>
        <translation>左右方向键在相邻的 n 之间移动。</translation>
    </message>
    <message>
        <source>Home and End go to the first and last n in view.</source>
        <translation>Home 和 End 跳到视图中第一个和最后一个 n。</translation>
    </message>
    <message>
        <source>Page Up and Page Down jump by a tenth of the points in view.</source>
        <translation>Page Up 和 Page Down 按视图中点数的十分之一跳转。</translation>
    </message>
    <message>
        <source>Ctrl Left and Ctrl Right go to the previous or next power of two.</source>
        <translation>Ctrl 加左右方向键跳到上一个或下一个 2 的幂。</translation>
    </message>
    <message>
        <source>Square brackets, or Ctrl Up and Down, go to the previous or next peak.</source>
        <translation>方括号，或 Ctrl 加上下方向键，跳到上一个或下一个峰值。</translation>
    </message>
    <message>
        <source>Ctrl G asks for an n to go to.</source>
        <translation>Ctrl G 询问要跳到的 n。</translation>
    </message>
    <message>
        <source>No further peak</source>
        <translation>后面没有峰值</translation>
    </message>
    <message>
        <source>No earlier peak</source>
        <translation>前面没有峰值</translation>
    </message>
</context>
<context>
    <name>TChartSound</name>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Save sound as WAV…</source>
        <translation>将声音另存为 WAV…</translation>
    </message>
    <message>
        <source>Sound, off, no sound output</source>
        <translation>声音，关闭，没有声音输出</translation>
    </message>
    <message>
        <source>Save sound as WAV</source>
        <translation>将声音另存为 WAV</translation>
    </message>
    <message>
        <source>WAV sound (*.wav);;All files (*)</source>
        <translation>WAV 声音 (*.wav);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Sound lost: no sound output</source>
        <translation>声音丢失：没有声音输出</translation>
    </message>
</context>
<context>
    <name>TCountNote</name>
    <message>
        <source>A count that cannot be read counts as %1</source>
        <translation>无法读取的数量按 %1 计</translation>
    </message>
    <message>
        <source>Counts below 1 give no values</source>
        <translation>小于 1 的数量不产生任何值</translation>
    </message>
    <message>
        <source>Counts above %1 are capped at %1</source>
        <translation>超过 %1 的数量按 %1 计</translation>
    </message>
</context>
<context>
    <name>TDataTableWindow</name>
    <message>
        <source>Data table</source>
        <translation>数据表格</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n 行。</numerusform>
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
        <translation>移动次数</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message numerus="yes">
        <source>%n random values</source>
        <translation>
            <numerusform>%n 个随机值</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values sorted</source>
        <translation>
            <numerusform>已排序 %n 个值</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill with n random values (Ctrl+1)</source>
        <translation>填入 n 个随机值 (Ctrl+1)</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves (Ctrl+2)</source>
        <translation>对副本排序并统计其移动次数 (Ctrl+2)</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n·log2 n (Ctrl+3)</source>
        <translation>让 n 从 1 扫描到该数量，绘制移动次数与 n·log2 n 的对比 (Ctrl+3)</translation>
    </message>
    <message>
        <source>The count n; counts above 1000 are capped at 1000</source>
        <translation>数量 n；超过 1000 的数量按 1000 计</translation>
    </message>
    <message>
        <source>Generate random values</source>
        <translation>生成随机值</translation>
    </message>
    <message>
        <source>Sort and count moves</source>
        <translation>排序并统计移动次数</translation>
    </message>
    <message>
        <source>Sweep and plot growth</source>
        <translation>扫描并绘制增长</translation>
    </message>
    <message>
        <source>Random values</source>
        <translation>随机值</translation>
    </message>
    <message>
        <source>Sorted values</source>
        <translation>已排序的值</translation>
    </message>
    <message>
        <source>Element count</source>
        <translation>元素数量</translation>
    </message>
    <message>
        <source>Growth chart, n log2 n and moves</source>
        <translation>增长图，n log2 n 和移动次数</translation>
    </message>
    <message>
        <source>Second chart, unused</source>
        <translation>第二个图表，未使用</translation>
    </message>
    <message>
        <source>Fill with n random values</source>
        <translation>填入 n 个随机值</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves</source>
        <translation>对副本排序并统计其移动次数</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n log2 n</source>
        <translation>让 n 从 1 扫描到该数量，绘制移动次数与 n log2 n 的对比</translation>
    </message>
    <message>
        <source>The count n, counts above 1000 are capped at 1000</source>
        <translation>数量 n，超过 1000 的数量按 1000 计</translation>
    </message>
    <message>
        <source>Keys on the chart</source>
        <translation>图表上的按键</translation>
    </message>
    <message>
        <source>Keys in the lists</source>
        <translation>列表中的按键</translation>
    </message>
    <message>
        <source>Keys in the window</source>
        <translation>窗口中的按键</translation>
    </message>
    <message>
        <source>Ctrl 1 makes n random values.</source>
        <translation>Ctrl 1 生成 n 个随机值。</translation>
    </message>
    <message>
        <source>Ctrl 2 sorts them and counts the moves.</source>
        <translation>Ctrl 2 对它们排序并统计移动次数。</translation>
    </message>
    <message>
        <source>Ctrl 3 sweeps n from 1 to the count and draws the chart.</source>
        <translation>Ctrl 3 让 n 从 1 扫描到该数量并绘制图表。</translation>
    </message>
    <message>
        <source>Tab and Shift Tab move from one control to the next.</source>
        <translation>Tab 和 Shift Tab 在控件之间移动。</translation>
    </message>
    <message>
        <source>F1 opens this help, from any part of the window.</source>
        <translation>在窗口任何位置按 F1 都会打开本帮助。</translation>
    </message>
    <message>
        <source>This chart stays empty. The sweep draws in the chart above.</source>
        <translation>此图表保持为空。扫描绘制在上方的图表中。</translation>
    </message>
    <message>
        <source>Ctrl+3 sweeps n from 1 to the count</source>
        <translation>Ctrl+3 让 n 从 1 扫描到该数量</translation>
    </message>
</context>
<context>
    <name>TGoToDialog</name>
    <message>
        <source>Go to n</source>
        <translation>跳到 n</translation>
    </message>
    <message>
        <source>&amp;Size n</source>
        <translation>规模 n(&amp;S)</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>%1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>跳转</translation>
    </message>
    <message>
        <source>Type a whole number from %1 to %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>The chart has no point for n %1. Type another n.</source>
        <translation>图表中没有 n %1 的点。请输入另一个 n。</translation>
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
        <translation>移动次数</translation>
    </message>
</context>
<context>
    <name>TGrowthTableProxy</name>
    <message>
        <source>difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>比值</translation>
    </message>
    <message>
        <source>moves minus n log2 n</source>
        <translation>移动次数减去 n log2 n</translation>
    </message>
    <message>
        <source>moves divided by n log2 n</source>
        <translation>移动次数除以 n log2 n</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Keys and how to read this chart</source>
        <translation>按键与图表阅读说明</translation>
    </message>
    <message>
        <source>How to read this chart</source>
        <translation>如何阅读此图表</translation>
    </message>
    <message>
        <source>About sortgrowth</source>
        <translation>关于 sortgrowth</translation>
    </message>
    <message>
        <source>About sortgrowth, in the menus, shows the version and the licence.</source>
        <translation>菜单中的关于 sortgrowth 显示版本和许可证。</translation>
    </message>
    <message>
        <source>The chart shows how much work a merge sort does as n grows.</source>
        <translation>图表显示归并排序的工作量如何随 n 增长。</translation>
    </message>
    <message>
        <source>n is how many values are sorted.</source>
        <translation>n 是被排序的值的个数。</translation>
    </message>
    <message>
        <source>A move is one value written by the merges.</source>
        <translation>一次移动是归并写入的一个值。</translation>
    </message>
    <message>
        <source>The green solid line is the moves, counted for each n.</source>
        <translation>绿色实线是为每个 n 统计的移动次数。</translation>
    </message>
    <message>
        <source>The red dashed line is n log2 n, the usual estimate.</source>
        <translation>红色虚线是 n log2 n，即通常的估计。</translation>
    </message>
    <message>
        <source>The moves are never below n log2 n.</source>
        <translation>移动次数从不低于 n log2 n。</translation>
    </message>
    <message>
        <source>At powers of two, such as 64 or 128, the two are equal.</source>
        <translation>在 2 的幂处，例如 64 或 128，两者相等。</translation>
    </message>
    <message>
        <source>Between them, the moves rise a little above.</source>
        <translation>在它们之间，移动次数略高一些。</translation>
    </message>
    <message>
        <source>The count depends only on n, not on the random values.</source>
        <translation>这个次数只取决于 n，与随机值无关。</translation>
    </message>
    <message>
        <source>The merges write each value once at every level, whatever the values are.</source>
        <translation>无论值是什么，归并在每一层都把每个值写入一次。</translation>
    </message>
    <message>
        <source>The ratio view shows moves divided by n log2 n.</source>
        <translation>比值视图显示移动次数除以 n log2 n。</translation>
    </message>
    <message>
        <source>It is 1 at each power of two.</source>
        <translation>在每个 2 的幂处它等于 1。</translation>
    </message>
    <message>
        <source>The log scale for n gives each power of two the same width.</source>
        <translation>n 的对数刻度让每个 2 的幂占相同的宽度。</translation>
    </message>
    <message>
        <source>Sound plays the curves as pitch, higher for more moves.</source>
        <translation>声音把曲线作为音高播放，移动次数越多音越高。</translation>
    </message>
    <message>
        <source>Left and right in stereo follow n.</source>
        <translation>立体声的左右跟随 n。</translation>
    </message>
    <message>
        <source>The menu of the chart also shows the data as a table.</source>
        <translation>图表的菜单也可以把数据显示为表格。</translation>
    </message>
</context>
<context>
    <name>TLicenceBox</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU 通用公共许可证第 3 版</translation>
    </message>
    <message>
        <source>The licence&apos;s text is missing from this build; it is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>此构建缺少许可证文本；它位于 https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Up and Down go from one value to the next.</source>
        <translation>上下方向键在相邻的值之间移动。</translation>
    </message>
    <message>
        <source>Page Up and Page Down go a page at a time.</source>
        <translation>Page Up 和 Page Down 每次移动一页。</translation>
    </message>
    <message>
        <source>Home and End go to the first and last.</source>
        <translation>Home 和 End 跳到第一个和最后一个。</translation>
    </message>
    <message>
        <source>Ctrl C copies the chosen value.</source>
        <translation>Ctrl C 复制选中的值。</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>菜单键或 Shift F10 打开菜单。</translation>
    </message>
</context>
<context>
    <name>TPresentation</name>
    <message>
        <source>Present</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>F11 shows the chart alone on the whole screen, for a class, and back.</source>
        <translation>F11 在整个屏幕上单独显示图表，供课堂使用，再按一次返回。</translation>
    </message>
    <message>
        <source>Presentation, the chart alone. F11 goes back.</source>
        <translation>演示，仅显示图表。按 F11 返回。</translation>
    </message>
    <message>
        <source>Back to the window.</source>
        <translation>已返回窗口。</translation>
    </message>
</context>
<context>
    <name>TSaveFolder</name>
    <message>
        <source>%1 file saved.</source>
        <translation>%1 文件已保存。</translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>No sound output was found: no sound server is running.</source>
        <translation>未找到声音输出：没有正在运行的声音服务器。</translation>
    </message>
    <message>
        <source>The sound output cannot play 44.1 kHz 16-bit stereo sound.</source>
        <translation>声音输出无法播放 44.1 kHz 16 位立体声。</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>In the count field, Up and Down step the count up and down.</source>
        <translation>在数量字段中，上下方向键增减数量。</translation>
    </message>
</context>
<context>
    <name>TZoomKeys</name>
    <message>
        <source>Ctrl plus and Ctrl minus make the whole window larger or smaller.</source>
        <translation>Ctrl 加号和 Ctrl 减号放大或缩小整个窗口。</translation>
    </message>
    <message>
        <source>Ctrl 0 sets the window back to its normal size.</source>
        <translation>Ctrl 0 让窗口恢复正常大小。</translation>
    </message>
    <message>
        <source>Size %1 percent</source>
        <translation>缩放百分之 %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Watch how much work a top-down merge sort does as its input grows.</source>
        <translation>观察自顶向下的归并排序的工作量如何随输入增长。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Try &apos;sortgrowth --help&apos; for more information.</source>
        <translation>请尝试“sortgrowth --help”以获取更多信息。</translation>
    </message>
</context>
</TS>

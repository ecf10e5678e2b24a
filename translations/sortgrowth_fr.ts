<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChartExport</name>
    <message>
        <source>Not every byte could be written; the disk may be full.</source>
        <translation>Tous les octets n’ont pas pu être écrits ; le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>L’image n’a pas pu être encodée.</translation>
    </message>
    <message>
        <source>The image could not be drawn.</source>
        <translation>L’image n’a pas pu être dessinée.</translation>
    </message>
</context>
<context>
    <name>GrowthTable</name>
    <message>
        <source>none (n·log2 n is 0)</source>
        <translation>aucun (n·log2 n vaut 0)</translation>
    </message>
    <message>
        <source>n = %1
moves: %2
n·log2 n: %3
difference: %4
ratio: %5
%6</source>
        <translation>n = %1
déplacements : %2
n·log2 n : %3
différence : %4
rapport : %5
%6</translation>
    </message>
    <message>
        <source>n %1, n log2 n %2, moves %3</source>
        <translation>n %1, n log2 n %2, déplacements %3</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation>rapport %1</translation>
    </message>
    <message>
        <source>Sweep done, no sizes to plot.</source>
        <translation>Balayage terminé, aucune taille à tracer.</translation>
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
        <translation>Pas encore de données. Un balayage trace ici les déplacements et n log2 n.</translation>
    </message>
    <message>
        <source>n from %1 to %2.</source>
        <translation>n de %1 à %2.</translation>
    </message>
    <message>
        <source>At n %1, %2 moves, n log2 n %3.</source>
        <translation>À n %1, %2 déplacements, n log2 n %3.</translation>
    </message>
    <message>
        <source>They are equal at powers of two.</source>
        <translation>Ils sont égaux aux puissances de deux.</translation>
    </message>
    <message numerus="yes">
        <source>They are equal at %1 of %n sizes.</source>
        <translation>
            <numerusform>Ils sont égaux pour %1 taille sur %n.</numerusform>
            <numerusform>Ils sont égaux pour %1 tailles sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>At most %1 percent above, at n %2.</source>
        <translation>Au plus %1 pour cent au-dessus, à n %2.</translation>
    </message>
    <message>
        <source>moves = closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</source>
        <translation>déplacements = forme close
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n</translation>
    </message>
    <message>
        <source>moves ≠ closed form
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</source>
        <translation>déplacements ≠ forme close
n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1</translation>
    </message>
    <message>
        <source>%1 moves, sweep %2 to %3, n log2 n %4.</source>
        <translation>Balayage %2 à %3, %1 déplacements, n log2 n %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are below %2 at %3 of %n sizes.</source>
        <translation>
            <numerusform>Les %1 sont sous %2 pour %3 taille sur %n.</numerusform>
            <numerusform>Les %1 sont sous %2 pour %3 tailles sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 are never below %2.</source>
        <translation>Les %1 ne sont jamais sous %2.</translation>
    </message>
    <message>
        <source>Closed form means the exact count of %1 this merge sort makes for n.</source>
        <translation>La forme close est le nombre exact de %1 que ce tri fusion fait pour n.</translation>
    </message>
    <message>
        <source>A peak is where the %1 are furthest above %2.</source>
        <translation>Un pic est là où les %1 dépassent le plus %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>RunGuarded</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Impossible d’enregistrer %1 :
%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About sortgrowth</source>
        <translation>À propos de sortgrowth</translation>
    </message>
    <message>
        <source>&amp;Licence…</source>
        <translation>&amp;Licence…</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Watch how much work a merge sort does as its input grows.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth is free software, without any warranty. You may share and change it under the terms of the GNU General Public License, version 3, or, at your option, any later version. See the licence for the details.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;sortgrowth %1&lt;/h3&gt;&lt;p&gt;Observez combien de travail fait un tri fusion à mesure que son entrée grandit.&lt;/p&gt;&lt;p&gt;Copyright 2026 sortgrowth developers&lt;/p&gt;&lt;p&gt;sortgrowth est un logiciel libre, sans aucune garantie. Vous pouvez le redistribuer et le modifier selon les termes de la GNU General Public License, version 3, ou, à votre choix, toute version ultérieure. Voir la licence pour les détails.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>TChart</name>
    <message>
        <source>Reset zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Plus and minus zoom, 0 resets the zoom.</source>
        <translation>Plus et moins zooment, 0 réinitialise le zoom.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>La touche Menu ou Maj F10 ouvre le menu.</translation>
    </message>
    <message>
        <source>With the mouse, drag a box to zoom, or turn the wheel. The middle button pans, and a double click resets.</source>
        <translation>À la souris, tracez un rectangle pour zoomer, ou tournez la molette. Le bouton du milieu déplace, un double clic réinitialise.</translation>
    </message>
</context>
<context>
    <name>TChartAccessible</name>
    <message>
        <source>F1 for keys and help.</source>
        <translation>F1 pour les touches et l’aide.</translation>
    </message>
</context>
<context>
    <name>TChartActions</name>
    <message>
        <source>Show moves and n log2 n</source>
        <translation>Afficher les déplacements et n log2 n</translation>
    </message>
    <message>
        <source>Show the ratio of moves to n log2 n</source>
        <translation>Afficher le rapport des déplacements à n log2 n</translation>
    </message>
    <message>
        <source>%1, sweep at n %2</source>
        <translation>%1, balayage à n %2</translation>
    </message>
    <message>
        <source>Copy data</source>
        <translation>Copier les données</translation>
    </message>
    <message>
        <source>Save data as CSV…</source>
        <translation>Enregistrer les données en CSV…</translation>
    </message>
    <message>
        <source>Save image as PNG…</source>
        <translation>Enregistrer l’image en PNG…</translation>
    </message>
    <message>
        <source>Save image as SVG…</source>
        <translation>Enregistrer l’image en SVG…</translation>
    </message>
    <message>
        <source>1 = n·log2 n</source>
        <translation>1 = n·log2 n</translation>
    </message>
    <message>
        <source>moves ÷ n·log2 n</source>
        <translation>déplacements ÷ n·log2 n</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Enregistrer les données en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save image as PNG</source>
        <translation>Enregistrer l’image en PNG</translation>
    </message>
    <message>
        <source>Save image as SVG</source>
        <translation>Enregistrer l’image en SVG</translation>
    </message>
    <message>
        <source>SVG images (*.svg);;All files (*)</source>
        <translation>Images SVG (*.svg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Log scale for n</source>
        <translation>Échelle logarithmique pour n</translation>
    </message>
    <message>
        <source>Show data table</source>
        <translation>Afficher le tableau de données</translation>
    </message>
    <message>
        <source>PNG image, the chart as shown, %1 × %2 pixels (*.png)</source>
        <translation>Image PNG, le graphique tel qu’affiché, %1 × %2 pixels (*.png)</translation>
    </message>
    <message>
        <source>PNG image, twice as large, %1 × %2 pixels (*.png)</source>
        <translation>Image PNG, deux fois plus grande, %1 × %2 pixels (*.png)</translation>
    </message>
    <message>
        <source>PNG image for slides, %1 × %2 pixels (*.png)</source>
        <translation>Image PNG pour diapositives, %1 × %2 pixels (*.png)</translation>
    </message>
    <message>
        <source>Ctrl T shows the data as a table.</source>
        <translation>Ctrl T affiche les données sous forme de tableau.</translation>
    </message>
</context>
<context>
    <name>TChartAnnouncer</name>
    <message>
        <source>Log scale for n, the powers of two evenly spaced</source>
        <translation>Échelle logarithmique pour n, les puissances de deux à intervalles égaux</translation>
    </message>
    <message>
        <source>Linear scale for n</source>
        <translation>Échelle linéaire pour n</translation>
    </message>
    <message>
        <source>Ratio view on, moves divided by n log2 n</source>
        <translation>Vue du rapport activée, déplacements divisés par n log2 n</translation>
    </message>
    <message>
        <source>Ratio view off, moves and n log2 n</source>
        <translation>Vue du rapport désactivée, déplacements et n log2 n</translation>
    </message>
</context>
<context>
    <name>TChartCaption</name>
    <message>
        <source>F1: keys and help</source>
        <translation>F1 : touches et aide</translation>
    </message>
    <message>
        <source>%1 (solid)</source>
        <translation>%1 (trait plein)</translation>
    </message>
    <message>
        <source>%1 (dashed)</source>
        <translation>%1 (tirets)</translation>
    </message>
    <message>
        <source>%1 against %2.</source>
        <translation>%1 face à %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>TChartPlayer</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play done</source>
        <translation>Lecture terminée</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Play stopped</source>
        <translation>Lecture arrêtée</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Space replays the chart and pauses it, Escape stops.</source>
        <translation>Espace rejoue le graphique et le met en pause, Échap arrête.</translation>
    </message>
    <message>
        <source>Comma and full stop make the play slower and faster.</source>
        <translation>Virgule et point rendent la lecture plus lente et plus rapide.</translation>
    </message>
    <message>
        <source>ratio %1 to %2</source>
        <translation>rapport de %1 à %2</translation>
    </message>
    <message>
        <source>moves %1 to %2</source>
        <translation>déplacements de %1 à %2</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>déplacements</translation>
    </message>
    <message numerus="yes">
        <source>Play: %n seconds</source>
        <translation>
            <numerusform>Lecture : %n seconde</numerusform>
            <numerusform>Lecture : %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>The menu plays the voices together, or in turn with n log2 n first.</source>
        <translation>Le menu joue les voix ensemble, ou l’une après l’autre, n log2 n d’abord.</translation>
    </message>
    <message>
        <source>Shift End plays from the marker to the end, Shift Home back to the start.</source>
        <translation>Maj Fin lit du repère jusqu’au dernier n, Maj Début en arrière jusqu’au premier.</translation>
    </message>
    <message>
        <source>Voices one after the other</source>
        <translation>Voix l’une après l’autre</translation>
    </message>
    <message>
        <source>Voices together</source>
        <translation>Voix ensemble</translation>
    </message>
    <message>
        <source>%1, no sound output</source>
        <translation>%1, aucune sortie audio</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds each</source>
        <translation>
            <numerusform>%n seconde chacune</numerusform>
            <numerusform>%n secondes chacune</numerusform>
        </translation>
    </message>
    <message>
        <source>under a second</source>
        <translation>moins d’une seconde</translation>
    </message>
    <message>
        <source>under a second each</source>
        <translation>moins d’une seconde chacune</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4</source>
        <translation>Lecture de n %1 à %2, %3, %4</translation>
    </message>
    <message>
        <source>Playing n %1 to %2, %3, %4, n log2 n first</source>
        <translation>Lecture de n %1 à %2, %3, %4, n log2 n d’abord</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused at n %1, moves %2, n log2 n %3</source>
        <translation>En pause à n %1, %2 déplacements, n log2 n %3</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>écart</translation>
    </message>
</context>
<context>
    <name>TChartReadout</name>
    <message>
        <source>n %1 to %2</source>
        <translation>n %1 à %2</translation>
    </message>
    <message>
        <source>Left and Right step from one n to the next.</source>
        <translation>Gauche et Droite passent d’un n au suivant.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last n in view.</source>
        <translation>Début et Fin vont au premier et au dernier n de la vue.</translation>
    </message>
    <message>
        <source>Page Up and Page Down jump by a tenth of the points in view.</source>
        <translation>Page précédente et Page suivante sautent d’un dixième des points de la vue.</translation>
    </message>
    <message>
        <source>Ctrl Left and Ctrl Right go to the previous or next power of two.</source>
        <translation>Ctrl Gauche et Ctrl Droite vont à la puissance de deux précédente ou suivante.</translation>
    </message>
    <message>
        <source>Square brackets, or Ctrl Up and Down, go to the previous or next peak.</source>
        <translation>Les crochets, ou Ctrl Haut et Bas, vont au pic précédent ou suivant.</translation>
    </message>
    <message>
        <source>Ctrl G asks for an n to go to.</source>
        <translation>Ctrl G demande un n où aller.</translation>
    </message>
    <message>
        <source>No further peak</source>
        <translation>Pas de pic suivant</translation>
    </message>
    <message>
        <source>No earlier peak</source>
        <translation>Pas de pic précédent</translation>
    </message>
</context>
<context>
    <name>TChartSound</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Save sound as WAV…</source>
        <translation>Enregistrer le son en WAV…</translation>
    </message>
    <message>
        <source>Sound, off, no sound output</source>
        <translation>Son, désactivé, aucune sortie audio</translation>
    </message>
    <message>
        <source>Save sound as WAV</source>
        <translation>Enregistrer le son en WAV</translation>
    </message>
    <message>
        <source>WAV sound (*.wav);;All files (*)</source>
        <translation>Son WAV (*.wav);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Sound lost: no sound output</source>
        <translation>Son perdu : aucune sortie audio</translation>
    </message>
</context>
<context>
    <name>TCountNote</name>
    <message>
        <source>A count that cannot be read counts as %1</source>
        <translation>Un nombre illisible compte pour %1</translation>
    </message>
    <message>
        <source>Counts below 1 give no values</source>
        <translation>Les nombres inférieurs à 1 ne donnent aucune valeur</translation>
    </message>
    <message>
        <source>Counts above %1 are capped at %1</source>
        <translation>Les nombres au-delà de %1 sont ramenés à %1</translation>
    </message>
</context>
<context>
    <name>TDataTableWindow</name>
    <message>
        <source>Data table</source>
        <translation>Tableau de données</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n ligne.</numerusform>
            <numerusform>%n lignes.</numerusform>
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
        <translation>déplacements</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message numerus="yes">
        <source>%n random values</source>
        <translation>
            <numerusform>%n valeur aléatoire</numerusform>
            <numerusform>%n valeurs aléatoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values sorted</source>
        <translation>
            <numerusform>%n valeur triée</numerusform>
            <numerusform>%n valeurs triées</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill with n random values (Ctrl+1)</source>
        <translation>Remplir avec n valeurs aléatoires (Ctrl+1)</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves (Ctrl+2)</source>
        <translation>Trier une copie et compter ses déplacements (Ctrl+2)</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n·log2 n (Ctrl+3)</source>
        <translation>Balayer n de 1 au nombre choisi, en traçant les déplacements en fonction de n·log2 n (Ctrl+3)</translation>
    </message>
    <message>
        <source>The count n; counts above 1000 are capped at 1000</source>
        <translation>Le nombre n ; au-delà de 1000, il est ramené à 1000</translation>
    </message>
    <message>
        <source>Generate random values</source>
        <translation>Générer des valeurs aléatoires</translation>
    </message>
    <message>
        <source>Sort and count moves</source>
        <translation>Trier et compter les déplacements</translation>
    </message>
    <message>
        <source>Sweep and plot growth</source>
        <translation>Balayer et tracer la croissance</translation>
    </message>
    <message>
        <source>Random values</source>
        <translation>Valeurs aléatoires</translation>
    </message>
    <message>
        <source>Sorted values</source>
        <translation>Valeurs triées</translation>
    </message>
    <message>
        <source>Element count</source>
        <translation>Nombre d’éléments</translation>
    </message>
    <message>
        <source>Growth chart, n log2 n and moves</source>
        <translation>Graphique de croissance, n log2 n et déplacements</translation>
    </message>
    <message>
        <source>Second chart, unused</source>
        <translation>Second graphique, inutilisé</translation>
    </message>
    <message>
        <source>Fill with n random values</source>
        <translation>Remplir avec n valeurs aléatoires</translation>
    </message>
    <message>
        <source>Sort a copy and count its moves</source>
        <translation>Trier une copie et compter ses déplacements</translation>
    </message>
    <message>
        <source>Sweep n from 1 to the count, plotting moves against n log2 n</source>
        <translation>Balayer n de 1 au nombre choisi, en traçant les déplacements en fonction de n log2 n</translation>
    </message>
    <message>
        <source>The count n, counts above 1000 are capped at 1000</source>
        <translation>Le nombre n, au-delà de 1000, il est ramené à 1000</translation>
    </message>
    <message>
        <source>Keys on the chart</source>
        <translation>Touches sur le graphique</translation>
    </message>
    <message>
        <source>Keys in the lists</source>
        <translation>Touches dans les listes</translation>
    </message>
    <message>
        <source>Keys in the window</source>
        <translation>Touches dans la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl 1 makes n random values.</source>
        <translation>Ctrl 1 crée n valeurs aléatoires.</translation>
    </message>
    <message>
        <source>Ctrl 2 sorts them and counts the moves.</source>
        <translation>Ctrl 2 les trie et compte les déplacements.</translation>
    </message>
    <message>
        <source>Ctrl 3 sweeps n from 1 to the count and draws the chart.</source>
        <translation>Ctrl 3 balaie n de 1 au nombre choisi et trace le graphique.</translation>
    </message>
    <message>
        <source>Tab and Shift Tab move from one control to the next.</source>
        <translation>Tab et Maj Tab passent d’un contrôle au suivant.</translation>
    </message>
    <message>
        <source>F1 opens this help, from any part of the window.</source>
        <translation>F1 ouvre cette aide, depuis n’importe quel endroit de la fenêtre.</translation>
    </message>
    <message>
        <source>This chart stays empty. The sweep draws in the chart above.</source>
        <translation>Ce graphique reste vide. Le balayage trace dans le graphique du dessus.</translation>
    </message>
    <message>
        <source>Ctrl+3 sweeps n from 1 to the count</source>
        <translation>Ctrl+3 balaie n de 1 au nombre choisi</translation>
    </message>
</context>
<context>
    <name>TGoToDialog</name>
    <message>
        <source>Go to n</source>
        <translation>Aller à n</translation>
    </message>
    <message>
        <source>&amp;Size n</source>
        <translation>&amp;Taille n</translation>
    </message>
    <message>
        <source>A whole number from %1 to %2.</source>
        <translation>Un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Type a whole number from %1 to %2.</source>
        <translation>Tapez un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>The chart has no point for n %1. Type another n.</source>
        <translation>Le graphique n’a pas de point pour n %1. Tapez un autre n.</translation>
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
        <translation>déplacements</translation>
    </message>
</context>
<context>
    <name>TGrowthTableProxy</name>
    <message>
        <source>difference</source>
        <translation>différence</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>moves minus n log2 n</source>
        <translation>déplacements moins n log2 n</translation>
    </message>
    <message>
        <source>moves divided by n log2 n</source>
        <translation>déplacements divisés par n log2 n</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Keys and how to read this chart</source>
        <translation>Touches et lecture de ce graphique</translation>
    </message>
    <message>
        <source>How to read this chart</source>
        <translation>Comment lire ce graphique</translation>
    </message>
    <message>
        <source>About sortgrowth</source>
        <translation>À propos de sortgrowth</translation>
    </message>
    <message>
        <source>About sortgrowth, in the menus, shows the version and the licence.</source>
        <translation>À propos de sortgrowth, dans les menus, montre la version et la licence.</translation>
    </message>
    <message>
        <source>The chart shows how much work a merge sort does as n grows.</source>
        <translation>Le graphique montre le travail d’un tri fusion quand n grandit.</translation>
    </message>
    <message>
        <source>n is how many values are sorted.</source>
        <translation>n est le nombre de valeurs triées.</translation>
    </message>
    <message>
        <source>A move is one value written by the merges.</source>
        <translation>Un déplacement est une valeur écrite par les fusions.</translation>
    </message>
    <message>
        <source>The green solid line is the moves, counted for each n.</source>
        <translation>La ligne verte continue montre les déplacements, comptés pour chaque n.</translation>
    </message>
    <message>
        <source>The red dashed line is n log2 n, the usual estimate.</source>
        <translation>La ligne rouge en tirets est n log2 n, l’estimation habituelle.</translation>
    </message>
    <message>
        <source>The moves are never below n log2 n.</source>
        <translation>Les déplacements ne sont jamais sous n log2 n.</translation>
    </message>
    <message>
        <source>At powers of two, such as 64 or 128, the two are equal.</source>
        <translation>Aux puissances de deux, comme 64 ou 128, les deux sont égaux.</translation>
    </message>
    <message>
        <source>Between them, the moves rise a little above.</source>
        <translation>Entre elles, les déplacements montent un peu au dessus.</translation>
    </message>
    <message>
        <source>The count depends only on n, not on the random values.</source>
        <translation>Le compte dépend seulement de n, pas des valeurs aléatoires.</translation>
    </message>
    <message>
        <source>The merges write each value once at every level, whatever the values are.</source>
        <translation>Les fusions écrivent chaque valeur une fois à chaque niveau, quelles que soient les valeurs.</translation>
    </message>
    <message>
        <source>The ratio view shows moves divided by n log2 n.</source>
        <translation>La vue du rapport montre les déplacements divisés par n log2 n.</translation>
    </message>
    <message>
        <source>It is 1 at each power of two.</source>
        <translation>Il vaut 1 à chaque puissance de deux.</translation>
    </message>
    <message>
        <source>The log scale for n gives each power of two the same width.</source>
        <translation>L’échelle logarithmique pour n donne à chaque puissance de deux la même largeur.</translation>
    </message>
    <message>
        <source>Sound plays the curves as pitch, higher for more moves.</source>
        <translation>Le son joue les courbes en hauteur, plus aiguë pour plus de déplacements.</translation>
    </message>
    <message>
        <source>Left and right in stereo follow n.</source>
        <translation>La gauche et la droite en stéréo suivent n.</translation>
    </message>
    <message>
        <source>The menu of the chart also shows the data as a table.</source>
        <translation>Le menu du graphique montre aussi les données sous forme de tableau.</translation>
    </message>
</context>
<context>
    <name>TLicenceBox</name>
    <message>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, version 3</translation>
    </message>
    <message>
        <source>The licence&apos;s text is missing from this build; it is at https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Le texte de la licence manque dans cette version ; il se trouve à https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Up and Down go from one value to the next.</source>
        <translation>Haut et Bas passent d’une valeur à la suivante.</translation>
    </message>
    <message>
        <source>Page Up and Page Down go a page at a time.</source>
        <translation>Page précédente et Page suivante vont d’une page à la fois.</translation>
    </message>
    <message>
        <source>Home and End go to the first and last.</source>
        <translation>Début et Fin vont au premier et au dernier.</translation>
    </message>
    <message>
        <source>Ctrl C copies the chosen value.</source>
        <translation>Ctrl C copie la valeur choisie.</translation>
    </message>
    <message>
        <source>The Menu key or Shift F10 opens the menu.</source>
        <translation>La touche Menu ou Maj F10 ouvre le menu.</translation>
    </message>
</context>
<context>
    <name>TPresentation</name>
    <message>
        <source>Present</source>
        <translation>Présenter</translation>
    </message>
    <message>
        <source>F11 shows the chart alone on the whole screen, for a class, and back.</source>
        <translation>F11 montre le graphique seul sur tout l’écran, pour une classe, et revient.</translation>
    </message>
    <message>
        <source>Presentation, the chart alone. F11 goes back.</source>
        <translation>Présentation, le graphique seul. F11 revient.</translation>
    </message>
    <message>
        <source>Back to the window.</source>
        <translation>Retour à la fenêtre.</translation>
    </message>
</context>
<context>
    <name>TSaveFolder</name>
    <message>
        <source>%1 file saved.</source>
        <translation>Fichier %1 enregistré.</translation>
    </message>
</context>
<context>
    <name>TSoundOutput</name>
    <message>
        <source>No sound output was found: no sound server is running.</source>
        <translation>Aucune sortie audio n’a été trouvée : aucun serveur de son ne tourne.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44.1 kHz 16-bit stereo sound.</source>
        <translation>La sortie audio ne peut pas jouer de son stéréo 16 bits à 44,1 kHz.</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>In the count field, Up and Down step the count up and down.</source>
        <translation>Dans le champ du nombre, Haut et Bas augmentent et diminuent le nombre.</translation>
    </message>
</context>
<context>
    <name>TZoomKeys</name>
    <message>
        <source>Ctrl plus and Ctrl minus make the whole window larger or smaller.</source>
        <translation>Ctrl plus et Ctrl moins agrandissent ou réduisent toute la fenêtre.</translation>
    </message>
    <message>
        <source>Ctrl 0 sets the window back to its normal size.</source>
        <translation>Ctrl 0 rend à la fenêtre sa taille normale.</translation>
    </message>
    <message>
        <source>Size %1 percent</source>
        <translation>Zoom %1 pour cent</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Watch how much work a top-down merge sort does as its input grows.</source>
        <translation>Observer combien de travail fait un tri fusion descendant à mesure que son entrée grandit.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Try &apos;sortgrowth --help&apos; for more information.</source>
        <translation>Essayez « sortgrowth --help » pour plus d’informations.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Kelvox</name>
    <message>
        <source>Open samples file</source>
        <translation>Ouvrir un fichier d&apos;exemple</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Appuyez sur OK pour ignorer l&apos;erreur, au risque de corrompre les données.</translation>
    </message>
    <message>
        <source>Press Abort to kill the program.</source>
        <translation>Appuyez sur Abandonner pour arrêter le programme.</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Données non valides</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Bacteria Growth.</source>
        <translation>Croissance bactérienne.</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Intervalle de temps de simulation</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1h real time</source>
        <translation>Temps réel en s pour 1 h simulée</translation>
    </message>
    <message>
        <source>Time [h]</source>
        <translation>t [h]</translation>
    </message>
    <message>
        <source>Bacteria (*)</source>
        <translation>Bactéries (*)</translation>
    </message>
    <message>
        <source>Nutrient (*)</source>
        <translation>Nutriment (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Bacteria growth on 1 substrate (based on extended Monod model).</source>
        <translation>Croissance bactérienne sur 1 substrat (d&apos;après le modèle de Monod étendu).</translation>
    </message>
    <message>
        <source>Version 1.0 - Kelvox, a classroom simulation of bacterial growth</source>
        <translation>Version 1.0 - Kelvox, une simulation de la croissance bactérienne pour la classe</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>The culture does not come to its end within 10000 hours</source>
        <translation>La culture n&apos;arrive pas à son terme en 10&#xa0;000 heures</translation>
    </message>
    <message>
        <source>With these values the biomass can only decline: the growth rate r is not above the maintenance m. For growth choose a smaller m (0 needs Settings &gt; Allow zero maintenance).</source>
        <translation>Avec ces valeurs, la biomasse ne peut que décliner&#xa0;: le taux de croissance r n&apos;est pas supérieur à la maintenance m. Pour une croissance, diminuez m (0 demande Réglages &gt; Autoriser une maintenance nulle).</translation>
    </message>
    <message>
        <source>With these values the biomass can only decline: at this nutrient concentration the growth rate r*S0/(a+S0) is not above m. Choose a smaller m (0 needs Settings &gt; Allow zero maintenance) or a larger S0.</source>
        <translation>Avec ces valeurs, la biomasse ne peut que décliner&#xa0;: à cette concentration en nutriment, le taux de croissance r*S0/(a+S0) n&apos;est pas supérieur à m. Diminuez m (0 demande Réglages &gt; Autoriser une maintenance nulle) ou augmentez S0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre valide</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File cannot be opened</source>
        <translation>Le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Erreur de lecture du disque</translation>
    </message>
    <message>
        <source>About this sample</source>
        <translation>À propos de cet exemple</translation>
    </message>
    <message>
        <source>No sample file has been loaded yet. The Samples button or File &gt; Reset loads one.</source>
        <translation>Aucun fichier d&apos;exemple n&apos;a encore été chargé. Le bouton Exemples ou Fichier &gt; Réinitialiser en charge un.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file has no remarks.</source>
        <translation>Le fichier ne contient aucune remarque.</translation>
    </message>
    <message>
        <source>File is larger than 16 MiB</source>
        <translation>Le fichier dépasse 16 Mio</translation>
    </message>
    <message>
        <source>Some bacteria</source>
        <translation>des bactéries</translation>
    </message>
    <message>
        <source>some nutrient</source>
        <translation>un nutriment</translation>
    </message>
    <message>
        <source>Initial bacteria biomass must be greater than 0</source>
        <translation>La biomasse bactérienne initiale doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Initial nutrient concentration must be greater than 0</source>
        <translation>La concentration initiale en nutriment doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Bacteria growth rate must be greater than 0</source>
        <translation>Le taux de croissance des bactéries doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Half-saturation constant must be greater than 0</source>
        <translation>La constante de demi-saturation doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Growth yield coefficient must be greater than 0</source>
        <translation>Le coefficient de rendement doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Maintenance energy must be greater than or equal to 0</source>
        <translation>L&apos;énergie de maintenance doit être supérieure ou égale à 0</translation>
    </message>
    <message>
        <source>Maintenance energy must be greater than 0</source>
        <translation>L&apos;énergie de maintenance doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Simulation time interval must be greater than 0</source>
        <translation>L&apos;intervalle de temps de simulation doit être supérieur à 0</translation>
    </message>
    <message>
        <source>Simulation time interval is too large</source>
        <translation>L&apos;intervalle de temps de simulation est trop grand</translation>
    </message>
    <message>
        <source>Growth of %1 on %2.</source>
        <translation>Croissance&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Monod model:  </source>
        <translation>Modèle de Monod&#xa0;:  </translation>
    </message>
    <message>
        <source>Extended Monod model:  </source>
        <translation>Modèle de Monod étendu&#xa0;:  </translation>
    </message>
    <message>
        <source>same parameters</source>
        <translation>mêmes paramètres</translation>
    </message>
    <message>
        <source>, log scale</source>
        <translation>, échelle log</translation>
    </message>
    <message>
        <source>Bacteria N [g/l]</source>
        <translation>Bactéries N [g/l]</translation>
    </message>
    <message>
        <source>Nutrient S [g/l]</source>
        <translation>Nutriment S [g/l]</translation>
    </message>
    <message>
        <source>S* = a·m / (r − m) = %1 g/l: below it the bacteria shrink</source>
        <translation>S* = a·m / (r − m) = %1 g/l&#xa0;: en dessous, les bactéries décroissent</translation>
    </message>
    <message>
        <source>S*/a = m / (r − m) = %1: below it the bacteria shrink</source>
        <translation>S*/a = m / (r − m) = %1&#xa0;: en dessous, les bactéries décroissent</translation>
    </message>
    <message>
        <source>largest biomass at t = %1 h</source>
        <translation>biomasse maximale à t = %1 h</translation>
    </message>
    <message>
        <source>current values</source>
        <translation>valeurs actuelles</translation>
    </message>
    <message>
        <source>growth</source>
        <translation>croissance</translation>
    </message>
    <message>
        <source>stationary</source>
        <translation>stationnaire</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>déclin</translation>
    </message>
    <message>
        <source>t = %1 h
N = %2 g/l
S = %3 g/l
μ(S) = %4 per h
μ(S) − m = %5 per h
phase: %6</source>
        <translation>t = %1 h
N = %2 g/l
S = %3 g/l
μ(S) = %4 par h
μ(S) − m = %5 par h
phase&#xa0;: %6</translation>
    </message>
    <message>
        <source>File not written</source>
        <translation>Fichier non enregistré</translation>
    </message>
    <message>
        <source>Export run data</source>
        <translation>Exporter les données de l&apos;essai</translation>
    </message>
    <message>
        <source>Export run data per minute</source>
        <translation>Exporter les données de l&apos;essai par minute</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>échec de l&apos;écriture</translation>
    </message>
    <message>
        <source>Bacteria growth</source>
        <translation>Croissance bactérienne</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>The file name must end in .png or .svg.</source>
        <translation>Le nom du fichier doit se terminer par .png ou .svg.</translation>
    </message>
    <message>
        <source>Could not write to standard output</source>
        <translation>Impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>Try kelvox --help.</source>
        <translation>Essayez kelvox --help.</translation>
    </message>
    <message>
        <source>Invalid data: %1!</source>
        <translation>Données non valides&#xa0;: %1&#x202f;!</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>no bacteria shown, nutrient %1 % left</source>
        <translation>aucune bactérie affichée, il reste %1&#xa0;% du nutriment</translation>
    </message>
    <message>
        <source>1 bacterium shown, nutrient %1 % left</source>
        <translation>1 bactérie affichée, il reste %1&#xa0;% du nutriment</translation>
    </message>
    <message>
        <source>%1 bacteria shown, nutrient %2 % left</source>
        <translation>%1 bactéries affichées, il reste %2&#xa0;% du nutriment</translation>
    </message>
    <message>
        <source>Bacteria (red) peak at %1 after %2; the nutrient (blue) runs out after %3.</source>
        <translation>Les bactéries (en rouge) atteignent leur maximum, %1, au bout de %2&#xa0;; le nutriment (en bleu) est épuisé au bout de %3.</translation>
    </message>
    <message>
        <source>Bacteria (red) peak at %1 after %2; the nutrient (blue) does not run out.</source>
        <translation>Les bactéries (en rouge) atteignent leur maximum, %1, au bout de %2&#xa0;; le nutriment (en bleu) ne s&apos;épuise pas.</translation>
    </message>
    <message>
        <source>The end of the run must be a whole number of hours from 1 to 10000</source>
        <translation>La fin de l&apos;essai doit être un nombre entier d&apos;heures de 1 à 10&#xa0;000</translation>
    </message>
    <message>
        <source>The lag time must be from 0 to 10000 hours</source>
        <translation>Le temps de latence doit être compris entre 0 et 10&#xa0;000 heures</translation>
    </message>
    <message>
        <source>end of lag</source>
        <translation>fin de latence</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number; write it with a decimal point, as in 0.25</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre&#xa0;; écrivez-le avec un point décimal, comme 0.25</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ends neither in .png nor in .svg</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» ne se termine ni par .png ni par .svg</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither design nor real</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est ni design ni real</translation>
    </message>
    <message>
        <source>Take the bacteria, the nutrient, r and a from a sample file, as the Samples button does.</source>
        <translation>Prendre les bactéries, le nutriment, r et a dans un fichier d&apos;exemple, comme le bouton Exemples.</translation>
    </message>
    <message>
        <source>The name of the bacteria.</source>
        <translation>Le nom des bactéries.</translation>
    </message>
    <message>
        <source>The description of the nutrient.</source>
        <translation>La description du nutriment.</translation>
    </message>
    <message>
        <source>Initial biomass N0, in g/l.</source>
        <translation>Biomasse initiale N0, en g/l.</translation>
    </message>
    <message>
        <source>Initial nutrient concentration S0, in g/l.</source>
        <translation>Concentration initiale en nutriment S0, en g/l.</translation>
    </message>
    <message>
        <source>Maximal growth rate r, per hour.</source>
        <translation>Taux de croissance maximal r, par heure.</translation>
    </message>
    <message>
        <source>Half-saturation constant a, in g/l.</source>
        <translation>Constante de demi-saturation a, en g/l.</translation>
    </message>
    <message>
        <source>Growth yield coefficient (gamma).</source>
        <translation>Coefficient de rendement (gamma).</translation>
    </message>
    <message>
        <source>Maintenance energy constant m; 0 is allowed.</source>
        <translation>Constante de maintenance m&#xa0;; 0 est permis.</translation>
    </message>
    <message>
        <source>Lag phase: for the first H hours the bacteria do not grow, as with Settings &gt; Lag phase; 0 for none.</source>
        <translation>Phase de latence&#xa0;: les H premières heures, les bactéries ne croissent pas, comme avec Réglages &gt; Phase de latence&#xa0;; 0 pour aucune.</translation>
    </message>
    <message>
        <source>End the run at H hours (a whole number from 1 to 10000) when it would last longer, as with Settings &gt; End the run at.</source>
        <translation>Terminer l&apos;essai après H heures (un nombre entier de 1 à 10&#xa0;000) s&apos;il devait durer plus, comme avec Réglages &gt; Terminer l&apos;essai après.</translation>
    </message>
    <message>
        <source>Write the run as CSV, one row per simulated hour, with the model&apos;s values; - writes to standard output.</source>
        <translation>Écrire l&apos;essai en CSV, une ligne par heure simulée, avec les valeurs du modèle&#xa0;; - écrit sur la sortie standard.</translation>
    </message>
    <message>
        <source>With --series: one row per model minute instead.</source>
        <translation>Avec --series&#xa0;: une ligne par minute du modèle à la place.</translation>
    </message>
    <message>
        <source>With --graph: design, the default, draws the window&apos;s normalised graph; real draws biomass and nutrient in g/l on two axes over hours, with round ticks and a grid, as the Graph window&apos;s &quot;Real units&quot; option does.</source>
        <translation>Avec --graph&#xa0;: design, la valeur par défaut, trace le graphique normalisé de la fenêtre&#xa0;; real trace la biomasse et le nutriment en g/l sur deux axes en fonction des heures, avec des graduations à des valeurs rondes et une grille, comme l&apos;option «&#xa0;Unités réelles&#xa0;» de la fenêtre du graphique.</translation>
    </message>
    <message>
        <source>Show this text and exit.</source>
        <translation>Afficher ce texte et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>Afficher le nom et la version du programme et quitter.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; options begin with --</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;; les options commencent par --</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 demande une valeur&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>nothing to write: give --series FILE or --graph FILE (see --help)</source>
        <translation>rien à écrire&#xa0;: indiquez --series FILE ou --graph FILE (voir --help)</translation>
    </message>
    <message>
        <source>--every-minute needs --series FILE</source>
        <translation>--every-minute demande --series FILE</translation>
    </message>
    <message>
        <source>--units real and --log need --graph FILE</source>
        <translation>--units real et --log demandent --graph FILE</translation>
    </message>
    <message>
        <source>The culture starts as the window&apos;s fields do: %1 on %2,
N0 %3, S0 %4, r %5, a %6, yield %7, m %8. A sample file replaces the names,
r and a; the options below replace single values, whatever their order.
Numbers take a decimal point, whatever the regional settings. The values are
checked as Start checks them, zero maintenance allowed.
</source>
        <translation>La culture part des champs de la fenêtre&#xa0;: %1 sur %2,
N0 %3, S0 %4, r %5, a %6, rendement %7, m %8. Un fichier d&apos;exemple
remplace les noms, r et a&#xa0;; les options ci-dessous remplacent chacune une
valeur, en tout ordre. Les nombres prennent un point décimal, quels que soient
les paramètres régionaux. Les valeurs sont vérifiées comme par Démarrer, une
maintenance nulle étant permise.
</translation>
    </message>
    <message>
        <source>The window&apos;s settings of the lag and the end of the run do not apply here:
give --lag and --end-at.
</source>
        <translation>Les réglages de la fenêtre pour la latence et la fin de l&apos;essai ne valent pas
ici&#xa0;: indiquez --lag et --end-at.
</translation>
    </message>
    <message>
        <source>Options (--option VALUE or --option=VALUE):</source>
        <translation>Options (--option VALEUR ou --option=VALEUR)&#xa0;:</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>Messages go to standard error. Exit status: 0 when everything was written;
1 for invalid data or a sample file that cannot be read, and then no file is
written, or for a file that cannot be written; 2 for a wrong command line.
</source>
        <translation>Les messages vont sur la sortie d&apos;erreur. Code de sortie&#xa0;: 0 quand tout a été
écrit&#xa0;; 1 pour des données non valides ou un fichier d&apos;exemple illisible, et
alors aucun fichier n&apos;est écrit, ou pour un fichier qui ne peut pas être
écrit&#xa0;; 2 pour une ligne de commande erronée.
</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>%1 g/l</source>
        <translation>%1 g/l</translation>
    </message>
    <message>
        <source>%1 in units of a·γ</source>
        <translation>%1 en unités de a·γ</translation>
    </message>
    <message>
        <source>Run started, 1 hour</source>
        <translation>Simulation lancée, 1 heure</translation>
    </message>
    <message>
        <source>Run started, %1 hours</source>
        <translation>Simulation lancée, %1 heures</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>En pause à %1</translation>
    </message>
    <message>
        <source>Resumed at %1</source>
        <translation>Reprise à %1</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Arrêtée à %1</translation>
    </message>
    <message>
        <source>Run ended at %1: largest biomass %2 g/l at %3</source>
        <translation>Simulation terminée à %1 : biomasse maximale %2 g/l à %3</translation>
    </message>
    <message>
        <source>No run shown yet</source>
        <translation>Aucune simulation affichée pour l’instant</translation>
    </message>
    <message>
        <source>time %1</source>
        <translation>temps %1</translation>
    </message>
    <message>
        <source>biomass %1</source>
        <translation>biomasse %1</translation>
    </message>
    <message>
        <source>change %1</source>
        <translation>variation %1</translation>
    </message>
    <message>
        <source>nutrient %1</source>
        <translation>nutriment %1</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Taille d&apos;affichage</translation>
    </message>
    <message>
        <source>The windows at %1 would not fit this screen of %2 x %3 pixels. Kelvox uses Automatic instead.</source>
        <translation>Les fenêtres à %1 ne tiendraient pas sur cet écran de %2 x %3 pixels. Kelvox utilise Automatique à la place.</translation>
    </message>
    <message>
        <source>(too large for this screen)</source>
        <translation>(trop grande pour cet écran)</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source>Your settings cannot be saved in &quot;%1&quot;. The choices you make hold until Kelvox ends.</source>
        <translation>Vos réglages ne peuvent pas être enregistrés dans &quot;%1&quot;. Vos choix valent jusqu&apos;à la fin de Kelvox.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; did you mean %2?</source>
        <translation>option inconnue &quot;%1&quot;&#xa0;; vouliez-vous dire %2&#xa0;?</translation>
    </message>
    <message>
        <source>--series and --graph name the same file &quot;%1&quot;</source>
        <translation>--series et --graph désignent le même fichier &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: kelvox [OPTION]...</source>
        <translation>Utilisation&#xa0;: kelvox [OPTION]...</translation>
    </message>
    <message>
        <source>A classroom simulation of bacterial growth on one nutrient.

Without options Kelvox opens its window. With --series or --graph it plans the
run as Start does, writes the files and exits; no window opens and no display
is needed.
</source>
        <translation>Une simulation de la croissance bactérienne sur un nutriment, pour la classe.

Sans option, Kelvox ouvre sa fenêtre. Avec --series ou --graph, il planifie
l&apos;essai comme Démarrer, écrit les fichiers et se termine&#xa0;; aucune fenêtre
ne s&apos;ouvre et aucun écran n&apos;est nécessaire.
</translation>
    </message>
    <message>
        <source>Kelvox writes only into files, FIFOs, terminals and /dev/null</source>
        <translation>Kelvox n&apos;écrit que dans des fichiers, des FIFO, des terminaux et /dev/null</translation>
    </message>
    <message>
        <source>Table for a spreadsheet in this computer&apos;s regional settings (*.csv)</source>
        <translation>Tableau pour un tableur dans les paramètres régionaux de cet ordinateur (*.csv)</translation>
    </message>
    <message>
        <source>Plain CSV: decimal point, comma, English headers (*.csv)</source>
        <translation>CSV simple&#xa0;: point décimal, virgule, en-têtes en anglais (*.csv)</translation>
    </message>
    <message>
        <source>These bacteria grow fast (μ(S0) − m = %1 per hour): the one-minute step of the model puts the curves up to %2 % off the exact solution (within 5 % up to about 3 per hour). For exact numbers choose a smaller r.</source>
        <translation>Ces bactéries croissent vite (μ(S0) − m = %1 par heure)&#xa0;: le pas d&apos;une minute du modèle écarte les courbes jusqu&apos;à %2&#xa0;% de la solution exacte (moins de 5&#xa0;% jusqu&apos;à 3 par heure environ). Pour des valeurs exactes, diminuez r.</translation>
    </message>
    <message>
        <source>Biomass N [g/l]</source>
        <translation>Biomasse N [g/l]</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>sans latence</translation>
    </message>
    <message>
        <source>lag %1 h</source>
        <translation>latence %1 h</translation>
    </message>
    <message>
        <source>no end hour</source>
        <translation>sans heure de fin</translation>
    </message>
    <message>
        <source>ends at %1 h</source>
        <translation>finit à %1 h</translation>
    </message>
    <message>
        <source>levelled off at t = %1 h (within 1 % of N0 + γ·S0)</source>
        <translation>stabilisée à t = %1 h (à 1&#xa0;% près de N0 + γ·S0)</translation>
    </message>
    <message>
        <source>slope at the start μ(S0) − m = %1 per h, %2 decades per h; doubling time ln 2 / (μ(S0) − m) = %3 h</source>
        <translation>pente au départ μ(S0) − m = %1 par h, %2 décades par h&#xa0;; temps de doublement ln 2 / (μ(S0) − m) = %3 h</translation>
    </message>
    <message>
        <source>μ(S0) − m = %1 per h: the biomass cannot grow; it halves every ln 2 / (m − μ(S0)) = %2 h</source>
        <translation>μ(S0) − m = %1 par h&#xa0;: la biomasse ne peut pas croître&#xa0;; elle diminue de moitié toutes les ln 2 / (m − μ(S0)) = %2 h</translation>
    </message>
    <message>
        <source>μ(S0) − m = 0: the biomass cannot grow</source>
        <translation>μ(S0) − m = 0&#xa0;: la biomasse ne peut pas croître</translation>
    </message>
    <message>
        <source>lag</source>
        <translation>latence</translation>
    </message>
    <message>
        <source>%1!</source>
        <translation>%1&#x202f;!</translation>
    </message>
    <message>
        <source>With --graph: the biomass axis in decades, with the slope mu(S0) - m and the doubling time of the culture at its start, as the Graph window&apos;s &quot;Log scale&quot; option does.</source>
        <translation>Avec --graph&#xa0;: l&apos;axe de la biomasse en décades, avec la pente mu(S0) - m et le temps de doublement de la culture à son départ, comme l&apos;option «&#xa0;Échelle log&#xa0;» de la fenêtre du graphique.</translation>
    </message>
    <message>
        <source>Use the window&apos;s values</source>
        <translation>Utiliser les valeurs de la fenêtre</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
    <message>
        <source>Plot only, without the title and the model line</source>
        <translation>Le tracé seul, sans le titre ni la ligne du modèle</translation>
    </message>
    <message>
        <source>Write the Graph window&apos;s picture with its title and model line: PNG (1140 x 686 pixels) or SVG, by the file&apos;s extension.</source>
        <translation>Écrire l&apos;image de la fenêtre du graphique avec son titre et la ligne du modèle&#xa0;: PNG (1140 x 686 pixels) ou SVG, selon l&apos;extension du fichier.</translation>
    </message>
    <message>
        <source>With --graph: the plot alone (1140 x 600 pixels), without the title and the model line.</source>
        <translation>Avec --graph&#xa0;: le tracé seul (1140 x 600 pixels), sans le titre ni la ligne du modèle.</translation>
    </message>
    <message>
        <source>--plot-only needs --graph FILE</source>
        <translation>--plot-only demande --graph FILE</translation>
    </message>
</context>
<context>
    <name>KelvoxWeb</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A file from this computer...</source>
        <translation>Un fichier de cet ordinateur...</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>TfKelvox</name>
    <message>
        <source>Bacteria growth</source>
        <translation>Croissance bactérienne</translation>
    </message>
    <message>
        <source>Time t</source>
        <translation>Temps t</translation>
    </message>
    <message>
        <source>Bacteria N</source>
        <translation>Bact. N</translation>
    </message>
    <message>
        <source>Bacteria ΔN</source>
        <translation>Bact. ΔN</translation>
    </message>
    <message>
        <source>Nutrient S</source>
        <translation>Nutr. S</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriment</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Bacteria</source>
        <translation>Bactéries</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Initial biomass</source>
        <translation>Biomasse initiale</translation>
    </message>
    <message>
        <source>g/l</source>
        <translation>g/l</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Initial concentration</source>
        <translation>Concentration initiale</translation>
    </message>
    <message>
        <source>Bacteria/Nutrient values</source>
        <translation>Couple bactérie/nutriment</translation>
    </message>
    <message>
        <source>Maximal growth rate</source>
        <translation>Taux de croissance maximal</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>par heure</translation>
    </message>
    <message>
        <source>Half-saturation constant</source>
        <translation>Constante de demi-saturation</translation>
    </message>
    <message>
        <source>Growth yield coefficient</source>
        <translation>Coefficient de rendement</translation>
    </message>
    <message>
        <source>Maintenance energy</source>
        <translation>Énergie de maintenance</translation>
    </message>
    <message>
        <source>Maintenance energy constant</source>
        <translation>Constante de maintenance</translation>
    </message>
    <message>
        <source>per g</source>
        <translation>par g</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Intervalle de temps de simulation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Allow zero maintenance</source>
        <translation>Autoriser une maintenance nulle</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>Program help</source>
        <translation>Aide du programme</translation>
    </message>
    <message>
        <source>About this sample</source>
        <translation>À propos de cet exemple</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Export run data...</source>
        <translation>Exporter les données de l&apos;essai...</translation>
    </message>
    <message>
        <source>Export run data per minute...</source>
        <translation>Exporter les données de l&apos;essai par minute...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Taille d&apos;affichage</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>A new language shows at the next start</source>
        <translation>La nouvelle langue s&apos;affiche au prochain démarrage</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75&#xa0;%</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>125 %</source>
        <translation>125&#xa0;%</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150&#xa0;%</translation>
    </message>
    <message>
        <source>A new size shows at the next start</source>
        <translation>La nouvelle taille s&apos;affiche au prochain démarrage</translation>
    </message>
    <message>
        <source>End the run at...</source>
        <translation>Terminer l&apos;essai après...</translation>
    </message>
    <message>
        <source>Lag phase...</source>
        <translation>Phase de latence...</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Name of the bacteria</source>
        <translation>Nom des bactéries</translation>
    </message>
    <message>
        <source>Initial biomass N0 of the bacteria, in %1</source>
        <translation>Biomasse initiale N0 des bactéries, en %1</translation>
    </message>
    <message>
        <source>Description of the nutrient</source>
        <translation>Description du nutriment</translation>
    </message>
    <message>
        <source>Initial concentration S0 of the nutrient, in %1</source>
        <translation>Concentration initiale S0 du nutriment, en %1</translation>
    </message>
    <message>
        <source>Maximal growth rate r, %1</source>
        <translation>Taux de croissance maximal r, %1</translation>
    </message>
    <message>
        <source>Half-saturation constant a, in %1</source>
        <translation>Constante de demi-saturation a, en %1</translation>
    </message>
    <message>
        <source>Growth yield coefficient γ, grams of bacteria per gram of nutrient, without unit</source>
        <translation>Coefficient de rendement γ, grammes de bactéries par gramme de nutriment, sans unité</translation>
    </message>
    <message>
        <source>Maintenance energy constant m, %1</source>
        <translation>Constante de maintenance m, %1</translation>
    </message>
    <message>
        <source>Simulated time, in h</source>
        <translation>Temps simulé, en h</translation>
    </message>
    <message>
        <source>Biomass of the bacteria, in g/l</source>
        <translation>Biomasse des bactéries, en g/l</translation>
    </message>
    <message>
        <source>Nutrient concentration, in g/l</source>
        <translation>Concentration en nutriment, en g/l</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Culture</translation>
    </message>
    <message>
        <source>Nutrient left, in % of the start</source>
        <translation>Nutriment restant, en % du départ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start or stop</source>
        <translation>Démarrer ou arrêter</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Mettre en pause ou reprendre</translation>
    </message>
    <message>
        <source>Load a sample</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Plot the run</source>
        <translation>Tracer l&apos;essai</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>End the run at</source>
        <translation>Terminer l&apos;essai après</translation>
    </message>
    <message>
        <source>Largest simulated time of a run in hours (empty for none)</source>
        <translation>Durée simulée maximale d&apos;un essai en heures (vide pour aucune)</translation>
    </message>
    <message>
        <source>Lag phase</source>
        <translation>Phase de latence</translation>
    </message>
    <message>
        <source>Lag time in hours, before which the bacteria do not grow (0 for none)</source>
        <translation>Temps de latence en heures, pendant lequel les bactéries ne croissent pas (0 pour aucun)</translation>
    </message>
    <message>
        <source>%1; %2 reads the time, biomass and nutrient aloud</source>
        <translation>%1 ; %2 lit à voix haute le temps, la biomasse et le nutriment</translation>
    </message>
    <message>
        <source>Change of the biomass over the last model minute, not over the hour shown, in g/l; green when it grows, red when it declines</source>
        <translation>Variation de la biomasse sur la dernière minute du modèle, pas sur l&apos;heure affichée, en g/l&#xa0;; vert quand elle croît, rouge quand elle décroît</translation>
    </message>
    <message>
        <source>ΔN: the change of the biomass over the last model minute, not over the hour shown</source>
        <translation>ΔN&#xa0;: la variation de la biomasse sur la dernière minute du modèle, pas sur l&apos;heure affichée</translation>
    </message>
</context>
<context>
    <name>TfKelvoxG</name>
    <message>
        <source>Bacteria growth</source>
        <translation>Croissance bactérienne</translation>
    </message>
    <message>
        <source>Growth of some bacteria on some nutrient.</source>
        <translation>Croissance&#xa0;: des bactéries sur un nutriment.</translation>
    </message>
    <message>
        <source>Monod model: </source>
        <translation>Modèle de Monod&#xa0;: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>(*) Bacteria as N / (a * γ) and nutrient as S / a</source>
        <translation>(*) Bactéries&#xa0;: N / (a * γ), nutriment&#xa0;: S / a</translation>
    </message>
    <message>
        <source>Real units, a log scale, marks that explain the model, values under the mouse</source>
        <translation>Unités réelles, échelle log, repères qui expliquent le modèle, valeurs sous la souris</translation>
    </message>
    <message>
        <source>Teaching options</source>
        <translation>Options pédagogiques</translation>
    </message>
    <message>
        <source>Show these curves, lighter, in the next plots to compare runs</source>
        <translation>Montrer ces courbes, plus claires, dans les graphiques suivants pour comparer les essais</translation>
    </message>
    <message>
        <source>Keep these curves</source>
        <translation>Garder ces courbes</translation>
    </message>
    <message>
        <source>Clear kept curves</source>
        <translation>Oublier les courbes</translation>
    </message>
    <message>
        <source>Real units (g/l, hours)</source>
        <translation>Unités réelles (g/l, heures)</translation>
    </message>
    <message>
        <source>Log scale for bacteria</source>
        <translation>Échelle log pour les bactéries</translation>
    </message>
    <message>
        <source>Explain the model (S*, largest biomass)</source>
        <translation>Expliquer le modèle (S*, biomasse maximale)</translation>
    </message>
    <message>
        <source>Show values under the mouse</source>
        <translation>Afficher les valeurs sous la souris</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Growth graph</source>
        <translation>Graphique de croissance</translation>
    </message>
    <message>
        <source>%1, graph</source>
        <translation>%1, graphique</translation>
    </message>
</context>
<context>
    <name>TfKelvoxH</name>
    <message>
        <source>Bacteria growth</source>
        <translation>Croissance bactérienne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1, about bacteria growth</source>
        <translation>%1, à propos de la croissance bactérienne</translation>
    </message>
    <message>
        <source>%1, program help</source>
        <translation>%1, aide du programme</translation>
    </message>
    <message>
        <source>%1, about the sample</source>
        <translation>%1, à propos de cet exemple</translation>
    </message>
</context>
</TS>

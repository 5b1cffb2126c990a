<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Kelvox</name>
    <message>
        <source>Open samples file</source>
        <translation>Beispieldatei öffnen</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Klicken Sie auf OK, um den Fehler zu ignorieren und beschädigte Daten zu riskieren.</translation>
    </message>
    <message>
        <source>Press Abort to kill the program.</source>
        <translation>Klicken Sie auf Abbrechen, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Ungültige Daten</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Bacteria Growth.</source>
        <translation>Bakterienwachstum.</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Zeitintervall der Simulation</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1h real time</source>
        <translation>Echtzeit in s für 1 h Simulationszeit</translation>
    </message>
    <message>
        <source>Time [h]</source>
        <translation>Zeit [h]</translation>
    </message>
    <message>
        <source>Bacteria (*)</source>
        <translation>Bakterien (*)</translation>
    </message>
    <message>
        <source>Nutrient (*)</source>
        <translation>Nährstoff (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Datei „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Bacteria growth on 1 substrate (based on extended Monod model).</source>
        <translation>Bakterienwachstum auf 1 Substrat (nach dem erweiterten Monod-Modell).</translation>
    </message>
    <message>
        <source>Version 1.0 - Kelvox, a classroom simulation of bacterial growth</source>
        <translation>Version 1.0 - Kelvox, eine Simulation des Bakterienwachstums für den Unterricht</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>The culture does not come to its end within 10000 hours</source>
        <translation>Die Kultur erreicht ihr Ende nicht innerhalb von 10000 Stunden</translation>
    </message>
    <message>
        <source>With these values the biomass can only decline: the growth rate r is not above the maintenance m. For growth choose a smaller m (0 needs Settings &gt; Allow zero maintenance).</source>
        <translation>Mit diesen Werten nimmt die Biomasse nur ab: Die Wachstumsrate r liegt nicht über der Erhaltungskonstante m. Für Wachstum wählen Sie ein kleineres m (0 erfordert Einstellungen &gt; Erhaltungskonstante 0 zulassen).</translation>
    </message>
    <message>
        <source>With these values the biomass can only decline: at this nutrient concentration the growth rate r*S0/(a+S0) is not above m. Choose a smaller m (0 needs Settings &gt; Allow zero maintenance) or a larger S0.</source>
        <translation>Mit diesen Werten nimmt die Biomasse nur ab: Bei dieser Nährstoffkonzentration liegt die Wachstumsrate r*S0/(a+S0) nicht über m. Wählen Sie ein kleineres m (0 erfordert Einstellungen &gt; Erhaltungskonstante 0 zulassen) oder ein größeres S0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File cannot be opened</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Lesefehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>About this sample</source>
        <translation>Über dieses Beispiel</translation>
    </message>
    <message>
        <source>No sample file has been loaded yet. The Samples button or File &gt; Reset loads one.</source>
        <translation>Es wurde noch keine Beispieldatei geladen. Die Schaltfläche Beispiele oder Datei &gt; Zurücksetzen lädt eine.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>The file has no remarks.</source>
        <translation>Die Datei hat keine Anmerkungen.</translation>
    </message>
    <message>
        <source>File is larger than 16 MiB</source>
        <translation>Datei ist größer als 16 MiB</translation>
    </message>
    <message>
        <source>Some bacteria</source>
        <translation>Bakterien</translation>
    </message>
    <message>
        <source>some nutrient</source>
        <translation>einem Nährstoff</translation>
    </message>
    <message>
        <source>Initial bacteria biomass must be greater than 0</source>
        <translation>Die Anfangsbiomasse der Bakterien muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Initial nutrient concentration must be greater than 0</source>
        <translation>Die Anfangskonzentration des Nährstoffs muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Bacteria growth rate must be greater than 0</source>
        <translation>Die Wachstumsrate der Bakterien muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Half-saturation constant must be greater than 0</source>
        <translation>Die Halbsättigungskonstante muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Growth yield coefficient must be greater than 0</source>
        <translation>Der Ertragskoeffizient muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Maintenance energy must be greater than or equal to 0</source>
        <translation>Die Erhaltungskonstante muss größer oder gleich 0 sein</translation>
    </message>
    <message>
        <source>Maintenance energy must be greater than 0</source>
        <translation>Die Erhaltungskonstante muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Simulation time interval must be greater than 0</source>
        <translation>Das Zeitintervall der Simulation muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Simulation time interval is too large</source>
        <translation>Das Zeitintervall der Simulation ist zu groß</translation>
    </message>
    <message>
        <source>Growth of %1 on %2.</source>
        <translation>Wachstum von %1 auf %2.</translation>
    </message>
    <message>
        <source>Monod model:  </source>
        <translation>Monod-Modell:  </translation>
    </message>
    <message>
        <source>Extended Monod model:  </source>
        <translation>Erweitertes Monod-Modell:  </translation>
    </message>
    <message>
        <source>same parameters</source>
        <translation>gleiche Parameter</translation>
    </message>
    <message>
        <source>, log scale</source>
        <translation>, log. Skala</translation>
    </message>
    <message>
        <source>Bacteria N [g/l]</source>
        <translation>Bakterien N [g/l]</translation>
    </message>
    <message>
        <source>Nutrient S [g/l]</source>
        <translation>Nährstoff S [g/l]</translation>
    </message>
    <message>
        <source>S* = a·m / (r − m) = %1 g/l: below it the bacteria shrink</source>
        <translation>S* = a·m / (r − m) = %1 g/l: darunter nimmt die Biomasse ab</translation>
    </message>
    <message>
        <source>S*/a = m / (r − m) = %1: below it the bacteria shrink</source>
        <translation>S*/a = m / (r − m) = %1: darunter nimmt die Biomasse ab</translation>
    </message>
    <message>
        <source>largest biomass at t = %1 h</source>
        <translation>größte Biomasse bei t = %1 h</translation>
    </message>
    <message>
        <source>current values</source>
        <translation>aktuelle Werte</translation>
    </message>
    <message>
        <source>growth</source>
        <translation>Wachstum</translation>
    </message>
    <message>
        <source>stationary</source>
        <translation>stationär</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>Absterben</translation>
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
μ(S) = %4 pro h
μ(S) − m = %5 pro h
Phase: %6</translation>
    </message>
    <message>
        <source>File not written</source>
        <translation>Datei nicht geschrieben</translation>
    </message>
    <message>
        <source>Export run data</source>
        <translation>Laufdaten exportieren</translation>
    </message>
    <message>
        <source>Export run data per minute</source>
        <translation>Laufdaten pro Minute exportieren</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Bacteria growth</source>
        <translation>Bakterienwachstum</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>The file name must end in .png or .svg.</source>
        <translation>Der Dateiname muss auf .png oder .svg enden.</translation>
    </message>
    <message>
        <source>Could not write to standard output</source>
        <translation>In die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Try kelvox --help.</source>
        <translation>Siehe kelvox --help.</translation>
    </message>
    <message>
        <source>Invalid data: %1!</source>
        <translation>Ungültige Daten: %1!</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>no bacteria shown, nutrient %1 % left</source>
        <translation>keine Bakterien gezeigt, noch %1 % Nährstoff</translation>
    </message>
    <message>
        <source>1 bacterium shown, nutrient %1 % left</source>
        <translation>1 Bakterium gezeigt, noch %1 % Nährstoff</translation>
    </message>
    <message>
        <source>%1 bacteria shown, nutrient %2 % left</source>
        <translation>%1 Bakterien gezeigt, noch %2 % Nährstoff</translation>
    </message>
    <message>
        <source>Bacteria (red) peak at %1 after %2; the nutrient (blue) runs out after %3.</source>
        <translation>Die Bakterien (rot) erreichen ihr Maximum %1 nach %2; der Nährstoff (blau) ist nach %3 verbraucht.</translation>
    </message>
    <message>
        <source>Bacteria (red) peak at %1 after %2; the nutrient (blue) does not run out.</source>
        <translation>Die Bakterien (rot) erreichen ihr Maximum %1 nach %2; der Nährstoff (blau) wird nicht verbraucht.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number; write it with a decimal point, as in 0.25</source>
        <translation>%1: „%2“ ist keine Zahl; schreiben Sie sie mit Dezimalpunkt, wie in 0.25</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ends neither in .png nor in .svg</source>
        <translation>%1: „%2“ endet weder auf .png noch auf .svg</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither design nor real</source>
        <translation>%1: „%2“ ist weder design noch real</translation>
    </message>
    <message>
        <source>Take the bacteria, the nutrient, r and a from a sample file, as the Samples button does.</source>
        <translation>Bakterien, Nährstoff, r und a aus einer Beispieldatei nehmen, wie die Schaltfläche Beispiele.</translation>
    </message>
    <message>
        <source>The name of the bacteria.</source>
        <translation>Der Name der Bakterien.</translation>
    </message>
    <message>
        <source>The description of the nutrient.</source>
        <translation>Die Beschreibung des Nährstoffs.</translation>
    </message>
    <message>
        <source>Initial biomass N0, in g/l.</source>
        <translation>Anfangsbiomasse N0, in g/l.</translation>
    </message>
    <message>
        <source>Initial nutrient concentration S0, in g/l.</source>
        <translation>Anfangskonzentration S0 des Nährstoffs, in g/l.</translation>
    </message>
    <message>
        <source>Maximal growth rate r, per hour.</source>
        <translation>Maximale Wachstumsrate r, pro Stunde.</translation>
    </message>
    <message>
        <source>Half-saturation constant a, in g/l.</source>
        <translation>Halbsättigungskonstante a, in g/l.</translation>
    </message>
    <message>
        <source>Growth yield coefficient (gamma).</source>
        <translation>Ertragskoeffizient (gamma).</translation>
    </message>
    <message>
        <source>Maintenance energy constant m; 0 is allowed.</source>
        <translation>Erhaltungskonstante m; 0 ist erlaubt.</translation>
    </message>
    <message>
        <source>Write the run as CSV, one row per simulated hour, with the model&apos;s values; - writes to standard output.</source>
        <translation>Den Lauf als CSV schreiben, eine Zeile pro simulierter Stunde, mit den Werten des Modells; - schreibt auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>With --series: one row per model minute instead.</source>
        <translation>Mit --series: stattdessen eine Zeile pro Minute des Modells.</translation>
    </message>
    <message>
        <source>With --graph: design, the default, draws the window&apos;s normalised graph; real draws biomass and nutrient in g/l on two axes over hours, with round ticks and a grid, as the Graph window&apos;s &quot;Real units&quot; option does.</source>
        <translation>Mit --graph: design, die Voreinstellung, zeichnet das normierte Diagramm des Fensters; real zeichnet Biomasse und Nährstoff in g/l an zwei Achsen über Stunden, mit runden Werten und einem Gitter, wie die Option „Echte Einheiten“ des Diagrammfensters.</translation>
    </message>
    <message>
        <source>Show this text and exit.</source>
        <translation>Diesen Text zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>Name und Version des Programms zeigen und beenden.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; options begin with --</source>
        <translation>unerwartetes Argument „%1“; Optionen beginnen mit --</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 erfordert einen Wert: %1 %2</translation>
    </message>
    <message>
        <source>nothing to write: give --series FILE or --graph FILE (see --help)</source>
        <translation>nichts zu schreiben: geben Sie --series FILE oder --graph FILE an (siehe --help)</translation>
    </message>
    <message>
        <source>--every-minute needs --series FILE</source>
        <translation>--every-minute braucht --series FILE</translation>
    </message>
    <message>
        <source>--units real and --log need --graph FILE</source>
        <translation>--units real und --log brauchen --graph FILE</translation>
    </message>
    <message>
        <source>The culture starts as the window&apos;s fields do: %1 on %2,
N0 %3, S0 %4, r %5, a %6, yield %7, m %8. A sample file replaces the names,
r and a; the options below replace single values, whatever their order.
Numbers take a decimal point, whatever the regional settings. The values are
checked as Start checks them, zero maintenance allowed.
</source>
        <translation>Die Kultur beginnt wie die Felder des Fensters: %1 auf %2,
N0 %3, S0 %4, r %5, a %6, Ertrag %7, m %8. Eine Beispieldatei ersetzt die
Namen, r und a; die Optionen unten ersetzen einzelne Werte, in beliebiger
Reihenfolge. Zahlen mit Dezimalpunkt, unabhängig von den Regionaleinstellungen.
Geprüft wird wie bei Start, Erhaltungskonstante 0 zugelassen.
</translation>
    </message>
    <message>
        <source>Options (--option VALUE or --option=VALUE):</source>
        <translation>Optionen (--option WERT oder --option=WERT):</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>Messages go to standard error. Exit status: 0 when everything was written;
1 for invalid data or a sample file that cannot be read, and then no file is
written, or for a file that cannot be written; 2 for a wrong command line.
</source>
        <translation>Meldungen gehen auf die Standardfehlerausgabe. Rückgabewert: 0, wenn alles
geschrieben wurde; 1 bei ungültigen Daten oder unlesbarer Beispieldatei (dann
wird nichts geschrieben) oder nicht schreibbarer Datei; 2 bei falschem Aufruf.
</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>The end of the run must be a whole number of hours from 1 to 10000</source>
        <translation>Das Ende des Laufs muss eine ganze Stundenzahl von 1 bis 10000 sein</translation>
    </message>
    <message>
        <source>The lag time must be from 0 to 10000 hours</source>
        <translation>Die Dauer der Lag-Phase muss 0 bis 10000 Stunden betragen</translation>
    </message>
    <message>
        <source>end of lag</source>
        <translation>Lag-Ende</translation>
    </message>
    <message>
        <source>Lag phase: for the first H hours the bacteria do not grow, as with Settings &gt; Lag phase; 0 for none.</source>
        <translation>Lag-Phase: In den ersten H Stunden wachsen die Bakterien nicht, wie mit Einstellungen &gt; Lag-Phase; 0 für keine.</translation>
    </message>
    <message>
        <source>End the run at H hours (a whole number from 1 to 10000) when it would last longer, as with Settings &gt; End the run at.</source>
        <translation>Den Lauf nach H Stunden beenden (eine ganze Zahl von 1 bis 10000), wenn er länger dauern würde, wie mit Einstellungen &gt; Lauf beenden nach.</translation>
    </message>
    <message>
        <source>The window&apos;s settings of the lag and the end of the run do not apply here:
give --lag and --end-at.
</source>
        <translation>Die Einstellungen des Fensters zu Lag-Phase und Laufende gelten hier nicht:
geben Sie --lag und --end-at an.
</translation>
    </message>
    <message>
        <source>%1 g/l</source>
        <translation>%1 g/l</translation>
    </message>
    <message>
        <source>%1 in units of a·γ</source>
        <translation>%1 in Einheiten von a·γ</translation>
    </message>
    <message>
        <source>Run started, 1 hour</source>
        <translation>Lauf gestartet, 1 Stunde</translation>
    </message>
    <message>
        <source>Run started, %1 hours</source>
        <translation>Lauf gestartet, %1 Stunden</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>Angehalten bei %1</translation>
    </message>
    <message>
        <source>Resumed at %1</source>
        <translation>Fortgesetzt bei %1</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Beendet bei %1</translation>
    </message>
    <message>
        <source>Run ended at %1: largest biomass %2 g/l at %3</source>
        <translation>Lauf zu Ende bei %1: größte Biomasse %2 g/l bei %3</translation>
    </message>
    <message>
        <source>No run shown yet</source>
        <translation>Noch kein Lauf angezeigt</translation>
    </message>
    <message>
        <source>time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>biomass %1</source>
        <translation>Biomasse %1</translation>
    </message>
    <message>
        <source>change %1</source>
        <translation>Änderung %1</translation>
    </message>
    <message>
        <source>nutrient %1</source>
        <translation>Nährstoff %1</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Anzeigegröße</translation>
    </message>
    <message>
        <source>The windows at %1 would not fit this screen of %2 x %3 pixels. Kelvox uses Automatic instead.</source>
        <translation>Die Fenster in %1 passen nicht auf diesen Bildschirm mit %2 x %3 Pixeln. Kelvox verwendet stattdessen Automatisch.</translation>
    </message>
    <message>
        <source>(too large for this screen)</source>
        <translation>(zu groß für diesen Bildschirm)</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Your settings cannot be saved in &quot;%1&quot;. The choices you make hold until Kelvox ends.</source>
        <translation>Ihre Einstellungen können nicht in „%1“ gespeichert werden. Was Sie wählen, gilt, bis Kelvox endet.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; did you mean %2?</source>
        <translation>unbekannte Option „%1“; meinten Sie %2?</translation>
    </message>
    <message>
        <source>--series and --graph name the same file &quot;%1&quot;</source>
        <translation>--series und --graph nennen dieselbe Datei „%1“</translation>
    </message>
    <message>
        <source>Usage: kelvox [OPTION]...</source>
        <translation>Aufruf: kelvox [OPTION]...</translation>
    </message>
    <message>
        <source>A classroom simulation of bacterial growth on one nutrient.

Without options Kelvox opens its window. With --series or --graph it plans the
run as Start does, writes the files and exits; no window opens and no display
is needed.
</source>
        <translation>Eine Simulation des Bakterienwachstums auf einem Nährstoff für den Unterricht.

Ohne Optionen öffnet Kelvox sein Fenster. Mit --series oder --graph plant es
den Lauf wie Start, schreibt die Dateien und endet; kein Fenster öffnet sich,
und kein Bildschirm wird gebraucht.
</translation>
    </message>
    <message>
        <source>Kelvox writes only into files, FIFOs, terminals and /dev/null</source>
        <translation>Kelvox schreibt nur in Dateien, FIFOs, Terminals und /dev/null</translation>
    </message>
    <message>
        <source>Table for a spreadsheet in this computer&apos;s regional settings (*.csv)</source>
        <translation>Tabelle für eine Tabellenkalkulation in den Regionaleinstellungen dieses Computers (*.csv)</translation>
    </message>
    <message>
        <source>Plain CSV: decimal point, comma, English headers (*.csv)</source>
        <translation>Einfache CSV-Datei: Dezimalpunkt, Komma, englische Spaltenköpfe (*.csv)</translation>
    </message>
    <message>
        <source>These bacteria grow fast (μ(S0) − m = %1 per hour): the one-minute step of the model puts the curves up to %2 % off the exact solution (within 5 % up to about 3 per hour). For exact numbers choose a smaller r.</source>
        <translation>Diese Bakterien wachsen schnell (μ(S0) − m = %1 pro Stunde): Der Minutenschritt des Modells rückt die Kurven bis zu %2 % von der exakten Lösung ab (bis etwa 3 pro Stunde unter 5 %). Für genaue Zahlen wählen Sie ein kleineres r.</translation>
    </message>
    <message>
        <source>Biomass N [g/l]</source>
        <translation>Biomasse N [g/l]</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>ohne Lag-Phase</translation>
    </message>
    <message>
        <source>lag %1 h</source>
        <translation>Lag-Phase %1 h</translation>
    </message>
    <message>
        <source>no end hour</source>
        <translation>ohne Laufende</translation>
    </message>
    <message>
        <source>ends at %1 h</source>
        <translation>endet nach %1 h</translation>
    </message>
    <message>
        <source>levelled off at t = %1 h (within 1 % of N0 + γ·S0)</source>
        <translation>Plateau ab t = %1 h (bis auf 1 % bei N0 + γ·S0)</translation>
    </message>
    <message>
        <source>slope at the start μ(S0) − m = %1 per h, %2 decades per h; doubling time ln 2 / (μ(S0) − m) = %3 h</source>
        <translation>Steigung am Anfang μ(S0) − m = %1 pro h, %2 Dekaden pro h; Verdopplungszeit ln 2 / (μ(S0) − m) = %3 h</translation>
    </message>
    <message>
        <source>μ(S0) − m = %1 per h: the biomass cannot grow; it halves every ln 2 / (m − μ(S0)) = %2 h</source>
        <translation>μ(S0) − m = %1 pro h: Die Biomasse kann nicht wachsen; sie halbiert sich alle ln 2 / (m − μ(S0)) = %2 h</translation>
    </message>
    <message>
        <source>μ(S0) − m = 0: the biomass cannot grow</source>
        <translation>μ(S0) − m = 0: Die Biomasse kann nicht wachsen</translation>
    </message>
    <message>
        <source>lag</source>
        <translation>Lag-Phase</translation>
    </message>
    <message>
        <source>%1!</source>
        <translation>%1!</translation>
    </message>
    <message>
        <source>With --graph: the biomass axis in decades, with the slope mu(S0) - m and the doubling time of the culture at its start, as the Graph window&apos;s &quot;Log scale&quot; option does.</source>
        <translation>Mit --graph: die Biomasseachse in Zehnerpotenzen, mit der Steigung mu(S0) - m und der Verdopplungszeit der Kultur an ihrem Anfang, wie die Option „Logarithmische Skala“ des Diagrammfensters.</translation>
    </message>
    <message>
        <source>Use the window&apos;s values</source>
        <translation>Werte des Fensters verwenden</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Plot only, without the title and the model line</source>
        <translation>Nur das Diagramm, ohne Titel und Modellzeile</translation>
    </message>
    <message>
        <source>Write the Graph window&apos;s picture with its title and model line: PNG (1140 x 686 pixels) or SVG, by the file&apos;s extension.</source>
        <translation>Das Bild des Diagrammfensters mit Titel und Modellzeile schreiben: PNG (1140 x 686 Pixel) oder SVG, je nach Dateiendung.</translation>
    </message>
    <message>
        <source>With --graph: the plot alone (1140 x 600 pixels), without the title and the model line.</source>
        <translation>Mit --graph: nur das Diagramm (1140 x 600 Pixel), ohne Titel und Modellzeile.</translation>
    </message>
    <message>
        <source>--plot-only needs --graph FILE</source>
        <translation>--plot-only braucht --graph FILE</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A file from this computer...</source>
        <translation>Eine Datei von diesem Computer...</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>TfKelvox</name>
    <message>
        <source>Bacteria growth</source>
        <translation>Bakterienwachstum</translation>
    </message>
    <message>
        <source>Time t</source>
        <translation>Zeit t</translation>
    </message>
    <message>
        <source>Bacteria N</source>
        <translation>Bakt. N</translation>
    </message>
    <message>
        <source>Bacteria ΔN</source>
        <translation>Bakt. ΔN</translation>
    </message>
    <message>
        <source>Nutrient S</source>
        <translation>Nährst. S</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Bacteria</source>
        <translation>Bakterien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Initial biomass</source>
        <translation>Anfangsbiomasse</translation>
    </message>
    <message>
        <source>g/l</source>
        <translation>g/l</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Initial concentration</source>
        <translation>Anfangskonzentration</translation>
    </message>
    <message>
        <source>Bacteria/Nutrient values</source>
        <translation>Bakterien-/Nährstoffwerte</translation>
    </message>
    <message>
        <source>Maximal growth rate</source>
        <translation>Maximale Wachstumsrate</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>pro Stunde</translation>
    </message>
    <message>
        <source>Half-saturation constant</source>
        <translation>Halbsättigungskonstante</translation>
    </message>
    <message>
        <source>Growth yield coefficient</source>
        <translation>Ertragskoeffizient</translation>
    </message>
    <message>
        <source>Maintenance energy</source>
        <translation>Erhaltungsstoffwechsel</translation>
    </message>
    <message>
        <source>Maintenance energy constant</source>
        <translation>Erhaltungskonstante</translation>
    </message>
    <message>
        <source>per g</source>
        <translation>pro g</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Zeitintervall der Simulation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Allow zero maintenance</source>
        <translation>Erhaltungskonstante 0 zulassen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Program help</source>
        <translation>Programmhilfe</translation>
    </message>
    <message>
        <source>About this sample</source>
        <translation>Über dieses Beispiel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Kelvox</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Export run data...</source>
        <translation>Laufdaten exportieren...</translation>
    </message>
    <message>
        <source>Export run data per minute...</source>
        <translation>Laufdaten pro Minute exportieren...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Anzeigegröße</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>A new language shows at the next start</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>An den Bildschirm anpassen</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>125 %</source>
        <translation>125 %</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>A new size shows at the next start</source>
        <translation>Eine neue Größe gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Name of the bacteria</source>
        <translation>Name der Bakterien</translation>
    </message>
    <message>
        <source>Initial biomass N0 of the bacteria, in %1</source>
        <translation>Anfangsbiomasse N0 der Bakterien, in %1</translation>
    </message>
    <message>
        <source>Description of the nutrient</source>
        <translation>Beschreibung des Nährstoffs</translation>
    </message>
    <message>
        <source>Initial concentration S0 of the nutrient, in %1</source>
        <translation>Anfangskonzentration S0 des Nährstoffs, in %1</translation>
    </message>
    <message>
        <source>Maximal growth rate r, %1</source>
        <translation>Maximale Wachstumsrate r, %1</translation>
    </message>
    <message>
        <source>Half-saturation constant a, in %1</source>
        <translation>Halbsättigungskonstante a, in %1</translation>
    </message>
    <message>
        <source>Growth yield coefficient γ, grams of bacteria per gram of nutrient, without unit</source>
        <translation>Ertragskoeffizient γ, Gramm Bakterien je Gramm Nährstoff, ohne Einheit</translation>
    </message>
    <message>
        <source>Maintenance energy constant m, %1</source>
        <translation>Erhaltungskonstante m, %1</translation>
    </message>
    <message>
        <source>Simulated time, in h</source>
        <translation>Simulierte Zeit, in h</translation>
    </message>
    <message>
        <source>Biomass of the bacteria, in g/l</source>
        <translation>Biomasse der Bakterien, in g/l</translation>
    </message>
    <message>
        <source>Nutrient concentration, in g/l</source>
        <translation>Nährstoffkonzentration, in g/l</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>Nutrient left, in % of the start</source>
        <translation>Übriger Nährstoff, in % des Anfangswerts</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start or stop</source>
        <translation>Starten oder stoppen</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>Load a sample</source>
        <translation>Ein Beispiel laden</translation>
    </message>
    <message>
        <source>Plot the run</source>
        <translation>Den Lauf zeichnen</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Das Fenster schließen</translation>
    </message>
    <message>
        <source>End the run at...</source>
        <translation>Lauf beenden nach...</translation>
    </message>
    <message>
        <source>Lag phase...</source>
        <translation>Lag-Phase...</translation>
    </message>
    <message>
        <source>End the run at</source>
        <translation>Lauf beenden nach</translation>
    </message>
    <message>
        <source>Largest simulated time of a run in hours (empty for none)</source>
        <translation>Längste simulierte Zeit eines Laufs in Stunden (leer für kein Ende)</translation>
    </message>
    <message>
        <source>Lag phase</source>
        <translation>Lag-Phase</translation>
    </message>
    <message>
        <source>Lag time in hours, before which the bacteria do not grow (0 for none)</source>
        <translation>Dauer der Lag-Phase in Stunden, in der die Bakterien nicht wachsen (0 für keine)</translation>
    </message>
    <message>
        <source>%1; %2 reads the time, biomass and nutrient aloud</source>
        <translation>%1; %2 liest Zeit, Biomasse und Nährstoff vor</translation>
    </message>
    <message>
        <source>Change of the biomass over the last model minute, not over the hour shown, in g/l; green when it grows, red when it declines</source>
        <translation>Änderung der Biomasse in der letzten Modellminute, nicht in der gezeigten Stunde, in g/l; grün, wenn sie wächst, rot, wenn sie abnimmt</translation>
    </message>
    <message>
        <source>ΔN: the change of the biomass over the last model minute, not over the hour shown</source>
        <translation>ΔN: die Änderung der Biomasse in der letzten Modellminute, nicht in der gezeigten Stunde</translation>
    </message>
</context>
<context>
    <name>TfKelvoxG</name>
    <message>
        <source>Bacteria growth</source>
        <translation>Bakterienwachstum</translation>
    </message>
    <message>
        <source>Growth of some bacteria on some nutrient.</source>
        <translation>Wachstum von Bakterien auf einem Nährstoff.</translation>
    </message>
    <message>
        <source>Monod model: </source>
        <translation>Monod-Modell: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(*) Bacteria as N / (a * γ) and nutrient as S / a</source>
        <translation>(*) Bakterien als N / (a * γ) und Nährstoff als S / a</translation>
    </message>
    <message>
        <source>Real units, a log scale, marks that explain the model, values under the mouse</source>
        <translation>Echte Einheiten, logarithmische Skala, Markierungen, die das Modell erklären, Werte unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Teaching options</source>
        <translation>Unterrichtsoptionen</translation>
    </message>
    <message>
        <source>Show these curves, lighter, in the next plots to compare runs</source>
        <translation>Diese Kurven in den nächsten Diagrammen heller zeigen, um Läufe zu vergleichen</translation>
    </message>
    <message>
        <source>Keep these curves</source>
        <translation>Kurven merken</translation>
    </message>
    <message>
        <source>Clear kept curves</source>
        <translation>Kurven vergessen</translation>
    </message>
    <message>
        <source>Real units (g/l, hours)</source>
        <translation>Echte Einheiten (g/l, Stunden)</translation>
    </message>
    <message>
        <source>Log scale for bacteria</source>
        <translation>Logarithmische Skala für Bakterien</translation>
    </message>
    <message>
        <source>Explain the model (S*, largest biomass)</source>
        <translation>Modell erklären (S*, größte Biomasse)</translation>
    </message>
    <message>
        <source>Show values under the mouse</source>
        <translation>Werte unter dem Mauszeiger zeigen</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Growth graph</source>
        <translation>Wachstumsdiagramm</translation>
    </message>
    <message>
        <source>%1, graph</source>
        <translation>%1, Diagramm</translation>
    </message>
</context>
<context>
    <name>TfKelvoxH</name>
    <message>
        <source>Bacteria growth</source>
        <translation>Bakterienwachstum</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1, about bacteria growth</source>
        <translation>%1, über das Bakterienwachstum</translation>
    </message>
    <message>
        <source>%1, program help</source>
        <translation>%1, Programmhilfe</translation>
    </message>
    <message>
        <source>%1, about the sample</source>
        <translation>%1, über dieses Beispiel</translation>
    </message>
</context>
</TS>

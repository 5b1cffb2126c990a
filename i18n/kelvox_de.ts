<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Kelvox</name>
    <message>
        <source>Open samples file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Abort to kill the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria Growth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation time in sec for 1h real time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time [h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrient (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria growth on 1 substrate (based on extended Monod model).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0 - Kelvox, a classroom simulation of bacterial growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The culture does not come to its end within 10000 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With these values the biomass can only decline: the growth rate r is not above the maintenance m. For growth choose a smaller m (0 needs Settings &gt; Allow zero maintenance).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With these values the biomass can only decline: at this nutrient concentration the growth rate r*S0/(a+S0) is not above m. Choose a smaller m (0 needs Settings &gt; Allow zero maintenance) or a larger S0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sample file has been loaded yet. The Samples button or File &gt; Reset loads one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no remarks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is larger than 16 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some bacteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some nutrient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial bacteria biomass must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial nutrient concentration must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria growth rate must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-saturation constant must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth yield coefficient must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance energy must be greater than or equal to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance energy must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation time interval must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation time interval is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth of %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monod model:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Monod model:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, log scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria N [g/l]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrient S [g/l]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S* = a·m / (r − m) = %1 g/l: below it the bacteria shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S*/a = m / (r − m) = %1: below it the bacteria shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>largest biomass at t = %1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r ≤ m: μ − m is below 0 at any S, the biomass cannot grow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slope μ − m = r − m = %1 per h while S ≫ a; doubling time ln 2 / (r − m) = %2 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stationary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 h
N = %2 g/l
S = %3 g/l
μ(S) = %4 per h
μ(S) − m = %5 per h
phase: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export run data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export run data per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name must end in .png or .svg.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfKelvox</name>
    <message>
        <source>Bacteria growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria ΔN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrient S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial biomass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacteria/Nutrient values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal growth rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-saturation constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth yield coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance energy constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow zero maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export run data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export run data per minute...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfKelvoxG</name>
    <message>
        <source>Bacteria growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth of some bacteria on some nutrient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monod model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*) Bacteria as N / (a * γ) and nutrient as S / a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real units, a log scale, marks that explain the model, values under the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teaching options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show these curves, lighter, in the next plots to compare runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep these curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear kept curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real units (g/l, hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log scale for bacteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explain the model (S*, largest biomass)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show values under the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfKelvoxH</name>
    <message>
        <source>Bacteria growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

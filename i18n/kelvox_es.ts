<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>Escherichia coli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial biomass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,0046</source>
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
        <source>glucose at 37 ºC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,6</source>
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
        <source>1,35</source>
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
        <source>0,004</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth yield coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,23</source>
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
        <source>0,25</source>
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

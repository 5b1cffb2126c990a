<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Kelvox</name>
    <message>
        <source>Open samples file</source>
        <translation>Abrir archivo de ejemplo</translation>
    </message>
    <message>
        <source>Press OK to ignore and risk data corruption.</source>
        <translation>Pulse Aceptar para ignorar el error, con el riesgo de dañar los datos.</translation>
    </message>
    <message>
        <source>Press Abort to kill the program.</source>
        <translation>Pulse Interrumpir para terminar el programa.</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Datos no válidos</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Bacteria Growth.</source>
        <translation>Crecimiento bacteriano.</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Intervalo de tiempo de simulación</translation>
    </message>
    <message>
        <source>Simulation time in sec for 1h real time</source>
        <translation>Segundos de tiempo real por 1 h simulada</translation>
    </message>
    <message>
        <source>Time [h]</source>
        <translation>t [h]</translation>
    </message>
    <message>
        <source>Bacteria (*)</source>
        <translation>Bacterias (*)</translation>
    </message>
    <message>
        <source>Nutrient (*)</source>
        <translation>Nutriente (*)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Bacteria growth on 1 substrate (based on extended Monod model).</source>
        <translation>Crecimiento bacteriano sobre 1 sustrato (basado en el modelo de Monod extendido).</translation>
    </message>
    <message>
        <source>Version 1.0 - Kelvox, a classroom simulation of bacterial growth</source>
        <translation>Versión 1.0 - Kelvox, una simulación del crecimiento bacteriano para el aula</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>The culture does not come to its end within 10000 hours</source>
        <translation>¡El cultivo no llega a su fin en 10000 horas</translation>
    </message>
    <message>
        <source>With these values the biomass can only decline: the growth rate r is not above the maintenance m. For growth choose a smaller m (0 needs Settings &gt; Allow zero maintenance).</source>
        <translation>Con estos valores la biomasa solo puede disminuir: la tasa de crecimiento r no es mayor que el mantenimiento m. Para que crezca, elija una m menor (0 requiere Configuración &gt; Permitir mantenimiento cero).</translation>
    </message>
    <message>
        <source>With these values the biomass can only decline: at this nutrient concentration the growth rate r*S0/(a+S0) is not above m. Choose a smaller m (0 needs Settings &gt; Allow zero maintenance) or a larger S0.</source>
        <translation>Con estos valores la biomasa solo puede disminuir: con esta concentración de nutriente la tasa de crecimiento r*S0/(a+S0) no es mayor que m. Elija una m menor (0 requiere Configuración &gt; Permitir mantenimiento cero) o una S0 mayor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid float</source>
        <translation>&quot;%1&quot; no es un número válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File cannot be opened</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Error de lectura del disco</translation>
    </message>
    <message>
        <source>About this sample</source>
        <translation>Acerca de este ejemplo</translation>
    </message>
    <message>
        <source>No sample file has been loaded yet. The Samples button or File &gt; Reset loads one.</source>
        <translation>Todavía no se ha cargado ningún archivo de ejemplo. El botón Ejemplos o Archivo &gt; Restablecer carga uno.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>The file has no remarks.</source>
        <translation>El archivo no tiene comentarios.</translation>
    </message>
    <message>
        <source>File is larger than 16 MiB</source>
        <translation>El archivo ocupa más de 16 MiB</translation>
    </message>
    <message>
        <source>Some bacteria</source>
        <translation>Unas bacterias</translation>
    </message>
    <message>
        <source>some nutrient</source>
        <translation>un nutriente</translation>
    </message>
    <message>
        <source>Initial bacteria biomass must be greater than 0</source>
        <translation>¡La biomasa inicial de bacterias debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Initial nutrient concentration must be greater than 0</source>
        <translation>¡La concentración inicial de nutriente debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Bacteria growth rate must be greater than 0</source>
        <translation>¡La tasa de crecimiento de las bacterias debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Half-saturation constant must be greater than 0</source>
        <translation>¡La constante de semisaturación debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Growth yield coefficient must be greater than 0</source>
        <translation>¡El coeficiente de rendimiento debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Maintenance energy must be greater than or equal to 0</source>
        <translation>¡La constante de mantenimiento debe ser mayor o igual que 0</translation>
    </message>
    <message>
        <source>Maintenance energy must be greater than 0</source>
        <translation>¡La constante de mantenimiento debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Simulation time interval must be greater than 0</source>
        <translation>¡El intervalo de tiempo de simulación debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Simulation time interval is too large</source>
        <translation>¡El intervalo de tiempo de simulación es demasiado grande</translation>
    </message>
    <message>
        <source>Growth of %1 on %2.</source>
        <translation>Crecimiento de %1 en %2.</translation>
    </message>
    <message>
        <source>Monod model:  </source>
        <translation>Modelo de Monod:  </translation>
    </message>
    <message>
        <source>Extended Monod model:  </source>
        <translation>Modelo de Monod extendido:  </translation>
    </message>
    <message>
        <source>same parameters</source>
        <translation>mismos parámetros</translation>
    </message>
    <message>
        <source>, log scale</source>
        <translation>, escala logarítmica</translation>
    </message>
    <message>
        <source>Bacteria N [g/l]</source>
        <translation>Bacterias N [g/l]</translation>
    </message>
    <message>
        <source>Nutrient S [g/l]</source>
        <translation>Nutriente S [g/l]</translation>
    </message>
    <message>
        <source>S* = a·m / (r − m) = %1 g/l: below it the bacteria shrink</source>
        <translation>S* = a·m / (r − m) = %1 g/l: por debajo, las bacterias disminuyen</translation>
    </message>
    <message>
        <source>S*/a = m / (r − m) = %1: below it the bacteria shrink</source>
        <translation>S*/a = m / (r − m) = %1: por debajo, las bacterias disminuyen</translation>
    </message>
    <message>
        <source>largest biomass at t = %1 h</source>
        <translation>biomasa máxima en t = %1 h</translation>
    </message>
    <message>
        <source>current values</source>
        <translation>valores actuales</translation>
    </message>
    <message>
        <source>growth</source>
        <translation>crecimiento</translation>
    </message>
    <message>
        <source>stationary</source>
        <translation>estacionaria</translation>
    </message>
    <message>
        <source>decline</source>
        <translation>declive</translation>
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
μ(S) = %4 por h
μ(S) − m = %5 por h
fase: %6</translation>
    </message>
    <message>
        <source>File not written</source>
        <translation>Archivo no escrito</translation>
    </message>
    <message>
        <source>Export run data</source>
        <translation>Exportar datos de la ejecución</translation>
    </message>
    <message>
        <source>Export run data per minute</source>
        <translation>Exportar datos de la ejecución por minuto</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <source>Bacteria growth</source>
        <translation>Crecimiento bacteriano</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>The file name must end in .png or .svg.</source>
        <translation>El nombre del archivo debe terminar en .png o .svg.</translation>
    </message>
    <message>
        <source>Could not write to standard output</source>
        <translation>No se pudo escribir en la salida estándar</translation>
    </message>
    <message>
        <source>Try kelvox --help.</source>
        <translation>Pruebe kelvox --help.</translation>
    </message>
    <message>
        <source>Invalid data: %1!</source>
        <translation>Datos no válidos: %1!</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>no bacteria shown, nutrient %1 % left</source>
        <translation>ninguna bacteria mostrada, queda un %1 % de nutriente</translation>
    </message>
    <message>
        <source>1 bacterium shown, nutrient %1 % left</source>
        <translation>1 bacteria mostrada, queda un %1 % de nutriente</translation>
    </message>
    <message>
        <source>%1 bacteria shown, nutrient %2 % left</source>
        <translation>%1 bacterias mostradas, queda un %2 % de nutriente</translation>
    </message>
    <message>
        <source>Bacteria (red) peak at %1 after %2; the nutrient (blue) runs out after %3.</source>
        <translation>Las bacterias (en rojo) llegan a su máximo de %1 al cabo de %2; el nutriente (en azul) se agota al cabo de %3.</translation>
    </message>
    <message>
        <source>Bacteria (red) peak at %1 after %2; the nutrient (blue) does not run out.</source>
        <translation>Las bacterias (en rojo) llegan a su máximo de %1 al cabo de %2; el nutriente (en azul) no se agota.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number; write it with a decimal point, as in 0.25</source>
        <translation>%1: &quot;%2&quot; no es un número; escríbalo con punto decimal, como en 0.25</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ends neither in .png nor in .svg</source>
        <translation>%1: &quot;%2&quot; no termina en .png ni en .svg</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither design nor real</source>
        <translation>%1: &quot;%2&quot; no es ni design ni real</translation>
    </message>
    <message>
        <source>Take the bacteria, the nutrient, r and a from a sample file, as the Samples button does.</source>
        <translation>Toma las bacterias, el nutriente, r y a de un archivo de ejemplo, como el botón Ejemplos.</translation>
    </message>
    <message>
        <source>The name of the bacteria.</source>
        <translation>El nombre de las bacterias.</translation>
    </message>
    <message>
        <source>The description of the nutrient.</source>
        <translation>La descripción del nutriente.</translation>
    </message>
    <message>
        <source>Initial biomass N0, in g/l.</source>
        <translation>Biomasa inicial N0, en g/l.</translation>
    </message>
    <message>
        <source>Initial nutrient concentration S0, in g/l.</source>
        <translation>Concentración inicial de nutriente S0, en g/l.</translation>
    </message>
    <message>
        <source>Maximal growth rate r, per hour.</source>
        <translation>Tasa de crecimiento máxima r, por hora.</translation>
    </message>
    <message>
        <source>Half-saturation constant a, in g/l.</source>
        <translation>Constante de semisaturación a, en g/l.</translation>
    </message>
    <message>
        <source>Growth yield coefficient (gamma).</source>
        <translation>Coeficiente de rendimiento (gamma).</translation>
    </message>
    <message>
        <source>Maintenance energy constant m; 0 is allowed.</source>
        <translation>Constante de mantenimiento m; se permite 0.</translation>
    </message>
    <message>
        <source>Write the run as CSV, one row per simulated hour, with the model&apos;s values; - writes to standard output.</source>
        <translation>Escribe la ejecución como CSV, una fila por hora simulada, con los valores del modelo; - escribe en la salida estándar.</translation>
    </message>
    <message>
        <source>With --series: one row per model minute instead.</source>
        <translation>Con --series: en su lugar, una fila por minuto del modelo.</translation>
    </message>
    <message>
        <source>With --graph: design, the default, draws the window&apos;s normalised graph; real draws biomass and nutrient in g/l on two axes over hours, with round ticks and a grid, as the Graph window&apos;s &quot;Real units&quot; option does.</source>
        <translation>Con --graph: design, el valor predeterminado, dibuja la gráfica normalizada de la ventana; real dibuja la biomasa y el nutriente en g/l en dos ejes frente a las horas, con marcas en valores redondos y una cuadrícula, como la opción «Unidades reales» de la ventana de la gráfica.</translation>
    </message>
    <message>
        <source>Show this text and exit.</source>
        <translation>Muestra este texto y termina.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version and exit.</source>
        <translation>Muestra el nombre y la versión del programa y termina.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; options begin with --</source>
        <translation>argumento inesperado &quot;%1&quot;; las opciones empiezan por --</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 necesita un valor: %1 %2</translation>
    </message>
    <message>
        <source>nothing to write: give --series FILE or --graph FILE (see --help)</source>
        <translation>nada que escribir: indique --series FILE o --graph FILE (vea --help)</translation>
    </message>
    <message>
        <source>--every-minute needs --series FILE</source>
        <translation>--every-minute necesita --series FILE</translation>
    </message>
    <message>
        <source>--units real and --log need --graph FILE</source>
        <translation>--units real y --log necesitan --graph FILE</translation>
    </message>
    <message>
        <source>The culture starts as the window&apos;s fields do: %1 on %2,
N0 %3, S0 %4, r %5, a %6, yield %7, m %8. A sample file replaces the names,
r and a; the options below replace single values, whatever their order.
Numbers take a decimal point, whatever the regional settings. The values are
checked as Start checks them, zero maintenance allowed.
</source>
        <translation>El cultivo empieza como los campos de la ventana: %1 en %2,
N0 %3, S0 %4, r %5, a %6, rendimiento %7, m %8. Un archivo de ejemplo
sustituye los nombres, r y a; las opciones de abajo sustituyen valores
sueltos, sea cual sea su orden. Los números llevan punto decimal, sea cual
sea la configuración regional. Los valores se comprueban como al Iniciar,
con el mantenimiento cero permitido.
</translation>
    </message>
    <message>
        <source>Options (--option VALUE or --option=VALUE):</source>
        <translation>Opciones (--opción VALOR o --opción=VALOR):</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <source>Messages go to standard error. Exit status: 0 when everything was written;
1 for invalid data or a sample file that cannot be read, and then no file is
written, or for a file that cannot be written; 2 for a wrong command line.
</source>
        <translation>Los mensajes van a la salida de errores. Estado de salida: 0 cuando se ha
escrito todo; 1 con datos no válidos o un archivo de ejemplo que no se puede
leer, y entonces no se escribe ningún archivo, o con un archivo que no se
puede escribir; 2 con una línea de órdenes errónea.
</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>The end of the run must be a whole number of hours from 1 to 10000</source>
        <translation>¡El final de la ejecución debe ser un número entero de horas de 1 a 10000</translation>
    </message>
    <message>
        <source>The lag time must be from 0 to 10000 hours</source>
        <translation>¡El tiempo de latencia debe estar entre 0 y 10000 horas</translation>
    </message>
    <message>
        <source>end of lag</source>
        <translation>fin de latencia</translation>
    </message>
    <message>
        <source>Lag phase: for the first H hours the bacteria do not grow, as with Settings &gt; Lag phase; 0 for none.</source>
        <translation>Fase de latencia: durante las primeras H horas las bacterias no crecen, como con Configuración &gt; Fase de latencia; 0 para ninguna.</translation>
    </message>
    <message>
        <source>End the run at H hours (a whole number from 1 to 10000) when it would last longer, as with Settings &gt; End the run at.</source>
        <translation>Termina la ejecución tras H horas (un número entero de 1 a 10000) si fuera a durar más, como con Configuración &gt; Terminar la ejecución tras.</translation>
    </message>
    <message>
        <source>The window&apos;s settings of the lag and the end of the run do not apply here:
give --lag and --end-at.
</source>
        <translation>Aquí no valen los ajustes de la ventana para la latencia y el final de la
ejecución: indique --lag y --end-at.
</translation>
    </message>
    <message>
        <source>%1 g/l</source>
        <translation>%1 g/l</translation>
    </message>
    <message>
        <source>%1 in units of a·γ</source>
        <translation>%1 en unidades de a·γ</translation>
    </message>
    <message>
        <source>Run started, 1 hour</source>
        <translation>Simulación iniciada, 1 hora</translation>
    </message>
    <message>
        <source>Run started, %1 hours</source>
        <translation>Simulación iniciada, %1 horas</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>En pausa a las %1</translation>
    </message>
    <message>
        <source>Resumed at %1</source>
        <translation>Reanudada a las %1</translation>
    </message>
    <message>
        <source>Stopped at %1</source>
        <translation>Detenida a las %1</translation>
    </message>
    <message>
        <source>Run ended at %1: largest biomass %2 g/l at %3</source>
        <translation>Simulación terminada a las %1: biomasa máxima %2 g/l a las %3</translation>
    </message>
    <message>
        <source>No run shown yet</source>
        <translation>Aún no se muestra ninguna simulación</translation>
    </message>
    <message>
        <source>time %1</source>
        <translation>tiempo %1</translation>
    </message>
    <message>
        <source>biomass %1</source>
        <translation>biomasa %1</translation>
    </message>
    <message>
        <source>change %1</source>
        <translation>cambio %1</translation>
    </message>
    <message>
        <source>nutrient %1</source>
        <translation>nutriente %1</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Tamaño de la pantalla</translation>
    </message>
    <message>
        <source>The windows at %1 would not fit this screen of %2 x %3 pixels. Kelvox uses Automatic instead.</source>
        <translation>Las ventanas al %1 no cabrían en esta pantalla de %2 x %3 píxeles. Kelvox usa Automático en su lugar.</translation>
    </message>
    <message>
        <source>(too large for this screen)</source>
        <translation>(demasiado grande para esta pantalla)</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Configuración no guardada</translation>
    </message>
    <message>
        <source>Your settings cannot be saved in &quot;%1&quot;. The choices you make hold until Kelvox ends.</source>
        <translation>Su configuración no se puede guardar en &quot;%1&quot;. Lo que elija vale hasta que Kelvox termine.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; did you mean %2?</source>
        <translation>opción desconocida &quot;%1&quot;; ¿quiso decir %2?</translation>
    </message>
    <message>
        <source>--series and --graph name the same file &quot;%1&quot;</source>
        <translation>--series y --graph nombran el mismo archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: kelvox [OPTION]...</source>
        <translation>Uso: kelvox [OPCIÓN]...</translation>
    </message>
    <message>
        <source>A classroom simulation of bacterial growth on one nutrient.

Without options Kelvox opens its window. With --series or --graph it plans the
run as Start does, writes the files and exits; no window opens and no display
is needed.
</source>
        <translation>Una simulación para el aula del crecimiento bacteriano sobre un nutriente.

Sin opciones Kelvox abre su ventana. Con --series o --graph planifica la
ejecución como Iniciar, escribe los archivos y termina; no se abre ninguna
ventana y no hace falta pantalla.
</translation>
    </message>
    <message>
        <source>Kelvox writes only into files, FIFOs, terminals and /dev/null</source>
        <translation>Kelvox solo escribe en archivos, FIFOs, terminales y /dev/null</translation>
    </message>
    <message>
        <source>Table for a spreadsheet in this computer&apos;s regional settings (*.csv)</source>
        <translation>Tabla para una hoja de cálculo con la configuración regional de este equipo (*.csv)</translation>
    </message>
    <message>
        <source>Plain CSV: decimal point, comma, English headers (*.csv)</source>
        <translation>CSV simple: punto decimal, coma, encabezados en inglés (*.csv)</translation>
    </message>
    <message>
        <source>These bacteria grow fast (μ(S0) − m = %1 per hour): the one-minute step of the model puts the curves up to %2 % off the exact solution (within 5 % up to about 3 per hour). For exact numbers choose a smaller r.</source>
        <translation>Estas bacterias crecen rápido (μ(S0) − m = %1 por hora): el paso de un minuto del modelo aleja las curvas hasta un %2 % de la solución exacta (menos del 5 % hasta unos 3 por hora). Para cifras exactas elija una r menor.</translation>
    </message>
    <message>
        <source>Biomass N [g/l]</source>
        <translation>Biomasa N [g/l]</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>sin latencia</translation>
    </message>
    <message>
        <source>lag %1 h</source>
        <translation>latencia %1 h</translation>
    </message>
    <message>
        <source>no end hour</source>
        <translation>sin hora final</translation>
    </message>
    <message>
        <source>ends at %1 h</source>
        <translation>termina a las %1 h</translation>
    </message>
    <message>
        <source>levelled off at t = %1 h (within 1 % of N0 + γ·S0)</source>
        <translation>estabilizada en t = %1 h (a menos del 1 % de N0 + γ·S0)</translation>
    </message>
    <message>
        <source>slope at the start μ(S0) − m = %1 per h, %2 decades per h; doubling time ln 2 / (μ(S0) − m) = %3 h</source>
        <translation>pendiente al inicio μ(S0) − m = %1 por h, %2 décadas por h; tiempo de duplicación ln 2 / (μ(S0) − m) = %3 h</translation>
    </message>
    <message>
        <source>μ(S0) − m = %1 per h: the biomass cannot grow; it halves every ln 2 / (m − μ(S0)) = %2 h</source>
        <translation>μ(S0) − m = %1 por h: la biomasa no puede crecer; se reduce a la mitad cada ln 2 / (m − μ(S0)) = %2 h</translation>
    </message>
    <message>
        <source>μ(S0) − m = 0: the biomass cannot grow</source>
        <translation>μ(S0) − m = 0: la biomasa no puede crecer</translation>
    </message>
    <message>
        <source>lag</source>
        <translation>latencia</translation>
    </message>
    <message>
        <source>%1!</source>
        <translation>%1!</translation>
    </message>
    <message>
        <source>With --graph: the biomass axis in decades, with the slope mu(S0) - m and the doubling time of the culture at its start, as the Graph window&apos;s &quot;Log scale&quot; option does.</source>
        <translation>Con --graph: el eje de la biomasa en décadas, con la pendiente mu(S0) - m y el tiempo de duplicación del cultivo al inicio, como la opción «Escala logarítmica» de la ventana de la gráfica.</translation>
    </message>
    <message>
        <source>Use the window&apos;s values</source>
        <translation>Usar los valores de la ventana</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Plot only, without the title and the model line</source>
        <translation>Solo la gráfica, sin el título ni la línea del modelo</translation>
    </message>
    <message>
        <source>Write the Graph window&apos;s picture with its title and model line: PNG (1140 x 686 pixels) or SVG, by the file&apos;s extension.</source>
        <translation>Escribe la imagen de la ventana de la gráfica con su título y la línea del modelo: PNG (1140 x 686 píxeles) o SVG, según la extensión del archivo.</translation>
    </message>
    <message>
        <source>With --graph: the plot alone (1140 x 600 pixels), without the title and the model line.</source>
        <translation>Con --graph: solo la gráfica (1140 x 600 píxeles), sin el título ni la línea del modelo.</translation>
    </message>
    <message>
        <source>--plot-only needs --graph FILE</source>
        <translation>--plot-only necesita --graph FILE</translation>
    </message>
</context>
<context>
    <name>KelvoxWeb</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A file from this computer...</source>
        <translation>Un archivo de este ordenador...</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>TfKelvox</name>
    <message>
        <source>Bacteria growth</source>
        <translation>Crecimiento bacteriano</translation>
    </message>
    <message>
        <source>Time t</source>
        <translation>Tiempo</translation>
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
        <translation>Nutriente</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Bacteria</source>
        <translation>Bacterias</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Initial biomass</source>
        <translation>Biomasa inicial</translation>
    </message>
    <message>
        <source>g/l</source>
        <translation>g/l</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Initial concentration</source>
        <translation>Concentración inicial</translation>
    </message>
    <message>
        <source>Bacteria/Nutrient values</source>
        <translation>Valores bacteria/nutriente</translation>
    </message>
    <message>
        <source>Maximal growth rate</source>
        <translation>Tasa de crecimiento máxima</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>por hora</translation>
    </message>
    <message>
        <source>Half-saturation constant</source>
        <translation>Constante de semisaturación</translation>
    </message>
    <message>
        <source>Growth yield coefficient</source>
        <translation>Coeficiente de rendimiento</translation>
    </message>
    <message>
        <source>Maintenance energy</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Maintenance energy constant</source>
        <translation>Constante de mantenimiento</translation>
    </message>
    <message>
        <source>per g</source>
        <translation>por g</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation>Intervalo de tiempo de simulación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Allow zero maintenance</source>
        <translation>Permitir mantenimiento cero</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Program help</source>
        <translation>Ayuda del programa</translation>
    </message>
    <message>
        <source>About this sample</source>
        <translation>Acerca de este ejemplo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Export run data...</source>
        <translation>Exportar datos de la ejecución...</translation>
    </message>
    <message>
        <source>Export run data per minute...</source>
        <translation>Exportar datos de la ejecución por minuto...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Display size</source>
        <translation>Tamaño de visualización</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>A new language shows at the next start</source>
        <translation>El nuevo idioma se aplicará al volver a iniciar el programa</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajustar a la pantalla</translation>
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
        <translation>Un tamaño nuevo se muestra en el siguiente inicio</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Name of the bacteria</source>
        <translation>Nombre de las bacterias</translation>
    </message>
    <message>
        <source>Initial biomass N0 of the bacteria, in %1</source>
        <translation>Biomasa inicial N0 de las bacterias, en %1</translation>
    </message>
    <message>
        <source>Description of the nutrient</source>
        <translation>Descripción del nutriente</translation>
    </message>
    <message>
        <source>Initial concentration S0 of the nutrient, in %1</source>
        <translation>Concentración inicial S0 del nutriente, en %1</translation>
    </message>
    <message>
        <source>Maximal growth rate r, %1</source>
        <translation>Tasa de crecimiento máxima r, %1</translation>
    </message>
    <message>
        <source>Half-saturation constant a, in %1</source>
        <translation>Constante de semisaturación a, en %1</translation>
    </message>
    <message>
        <source>Growth yield coefficient γ, grams of bacteria per gram of nutrient, without unit</source>
        <translation>Coeficiente de rendimiento γ, gramos de bacterias por gramo de nutriente, sin unidad</translation>
    </message>
    <message>
        <source>Maintenance energy constant m, %1</source>
        <translation>Constante de mantenimiento m, %1</translation>
    </message>
    <message>
        <source>Simulated time, in h</source>
        <translation>Tiempo simulado, en h</translation>
    </message>
    <message>
        <source>Biomass of the bacteria, in g/l</source>
        <translation>Biomasa de las bacterias, en g/l</translation>
    </message>
    <message>
        <source>Nutrient concentration, in g/l</source>
        <translation>Concentración de nutriente, en g/l</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Nutrient left, in % of the start</source>
        <translation>Nutriente que queda, en % del inicial</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Start or stop</source>
        <translation>Iniciar o detener</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pausar o reanudar</translation>
    </message>
    <message>
        <source>Load a sample</source>
        <translation>Cargar un ejemplo</translation>
    </message>
    <message>
        <source>Plot the run</source>
        <translation>Dibujar la ejecución</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>End the run at...</source>
        <translation>Terminar la ejecución tras...</translation>
    </message>
    <message>
        <source>Lag phase...</source>
        <translation>Fase de latencia...</translation>
    </message>
    <message>
        <source>End the run at</source>
        <translation>Terminar la ejecución tras</translation>
    </message>
    <message>
        <source>Largest simulated time of a run in hours (empty for none)</source>
        <translation>Tiempo simulado máximo de una ejecución, en horas (vacío para ninguno)</translation>
    </message>
    <message>
        <source>Lag phase</source>
        <translation>Fase de latencia</translation>
    </message>
    <message>
        <source>Lag time in hours, before which the bacteria do not grow (0 for none)</source>
        <translation>Tiempo de latencia en horas, durante el cual las bacterias no crecen (0 para ninguno)</translation>
    </message>
    <message>
        <source>%1; %2 reads the time, biomass and nutrient aloud</source>
        <translation>%1; %2 lee en voz alta el tiempo, la biomasa y el nutriente</translation>
    </message>
    <message>
        <source>Change of the biomass over the last model minute, not over the hour shown, in g/l; green when it grows, red when it declines</source>
        <translation>Cambio de la biomasa en el último minuto del modelo, no en la hora mostrada, en g/l; verde cuando crece, rojo cuando disminuye</translation>
    </message>
    <message>
        <source>ΔN: the change of the biomass over the last model minute, not over the hour shown</source>
        <translation>ΔN: el cambio de la biomasa en el último minuto del modelo, no en la hora mostrada</translation>
    </message>
</context>
<context>
    <name>TfKelvoxG</name>
    <message>
        <source>Bacteria growth</source>
        <translation>Crecimiento bacteriano</translation>
    </message>
    <message>
        <source>Growth of some bacteria on some nutrient.</source>
        <translation>Crecimiento de unas bacterias en un nutriente.</translation>
    </message>
    <message>
        <source>Monod model: </source>
        <translation>Modelo de Monod: </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(*) Bacteria as N / (a * γ) and nutrient as S / a</source>
        <translation>(*) Bacterias como N / (a * γ) y nutriente como S / a</translation>
    </message>
    <message>
        <source>Real units, a log scale, marks that explain the model, values under the mouse</source>
        <translation>Unidades reales, escala logarítmica, marcas que explican el modelo, valores bajo el ratón</translation>
    </message>
    <message>
        <source>Teaching options</source>
        <translation>Opciones didácticas</translation>
    </message>
    <message>
        <source>Show these curves, lighter, in the next plots to compare runs</source>
        <translation>Mostrar estas curvas, más claras, en las gráficas siguientes para comparar ejecuciones</translation>
    </message>
    <message>
        <source>Keep these curves</source>
        <translation>Conservar curvas</translation>
    </message>
    <message>
        <source>Clear kept curves</source>
        <translation>Borrar conservadas</translation>
    </message>
    <message>
        <source>Real units (g/l, hours)</source>
        <translation>Unidades reales (g/l, horas)</translation>
    </message>
    <message>
        <source>Log scale for bacteria</source>
        <translation>Escala logarítmica para las bacterias</translation>
    </message>
    <message>
        <source>Explain the model (S*, largest biomass)</source>
        <translation>Explicar el modelo (S*, biomasa máxima)</translation>
    </message>
    <message>
        <source>Show values under the mouse</source>
        <translation>Mostrar valores bajo el ratón</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Growth graph</source>
        <translation>Gráfica del crecimiento</translation>
    </message>
    <message>
        <source>%1, graph</source>
        <translation>%1, gráfica</translation>
    </message>
</context>
<context>
    <name>TfKelvoxH</name>
    <message>
        <source>Bacteria growth</source>
        <translation>Crecimiento bacteriano</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1, about bacteria growth</source>
        <translation>%1, sobre el crecimiento bacteriano</translation>
    </message>
    <message>
        <source>%1, program help</source>
        <translation>%1, ayuda del programa</translation>
    </message>
    <message>
        <source>%1, about the sample</source>
        <translation>%1, acerca de este ejemplo</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tovix, an arithmetic drill game for young children.
Started without options, it opens its window; the game is set there.</source>
        <translation>Tovix, un juego de práctica de aritmética para los más pequeños.
Sin opciones, abre su ventana; el juego se ajusta allí.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument given.</extracomment>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Couldn&apos;t open %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <extracomment>%1 is a sound file, %2 the audio layer&apos;s reason.</extracomment>
        <translation>No se puede reproducir %1: %2</translation>
    </message>
    <message>
        <source>%1 is a device, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 es un dispositivo, no un archivo de sonido</translation>
    </message>
    <message>
        <source>%1 is a pipe or a socket, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 es una tubería o un socket, no un archivo de sonido</translation>
    </message>
    <message>
        <source>%1 is too large to play: over %2 MB</source>
        <extracomment>%1 is a sound file, %2 a number of megabytes.</extracomment>
        <translation>%1 es demasiado grande para reproducirlo: más de %2 MB</translation>
    </message>
    <message>
        <source>The sound device does not answer</source>
        <extracomment>A cue&apos;s sound device has not opened, or the last one has not closed, for seconds: the desktop&apos;s sound server has stopped answering.</extracomment>
        <translation>El dispositivo de sonido no responde</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>No se puede cargar el módulo de sonido: %2</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot; when the audio layer gives none.</extracomment>
        <translation>Código de error desconocido</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot; when the system gives none.</extracomment>
        <translation>motivo desconocido</translation>
    </message>
    <message>
        <source>the program&apos;s own location is unknown</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot;: the module lies beside the program, whose folder the system would not tell.</extracomment>
        <translation>se desconoce la carpeta del propio programa</translation>
    </message>
    <message>
        <source>its header declares a sample rate of %1 Hz, outside the %2 to %3 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 is the rate the file&apos;s header declares, %2 to %3 the rates real sounds are recorded at.</extracomment>
        <translation>su cabecera declara una frecuencia de muestreo de %1 Hz, fuera de los %2 a %3 Hz de los sonidos reales</translation>
    </message>
    <message>
        <source>its header declares an impossible sample rate, outside the %1 to %2 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 to %2 are the rates real sounds are recorded at.</extracomment>
        <translation>su cabecera declara una frecuencia de muestreo imposible, fuera de los %1 a %2 Hz de los sonidos reales</translation>
    </message>
    <message>
        <source>its header declares more sound than the file holds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>su cabecera declara más sonido del que contiene el archivo</translation>
    </message>
    <message>
        <source>%1 is not a wave, AIFF, Ogg, FLAC or MP3 file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 no es un archivo WAV, AIFF, Ogg, FLAC ni MP3</translation>
    </message>
    <message>
        <source>%1 does not say how long it lasts</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 no indica cuánto dura</translation>
    </message>
    <message>
        <source>%1 lasts longer than a minute</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 dura más de un minuto</translation>
    </message>
    <message>
        <source>No sound device can be found: %2</source>
        <extracomment>%2 is the audio layer&apos;s reason.</extracomment>
        <translation>No se encuentra ningún dispositivo de sonido: %2</translation>
    </message>
    <message>
        <source>The sound device (%1) cannot be opened: %2</source>
        <extracomment>%1 is the name of the kind of sound device, such as pulseaudio or alsa, %2 the audio layer&apos;s reason.</extracomment>
        <translation>No se puede abrir el dispositivo de sonido (%1): %2</translation>
    </message>
    <message>
        <source>there is not enough memory left for it</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>no queda memoria suficiente para ello</translation>
    </message>
    <message>
        <source>%1 is a folder, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 es una carpeta, no un archivo de sonido</translation>
    </message>
    <message>
        <source>the file is damaged, or its sound is of a kind that cannot be played</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;, whatever the decoder found wrong in the file.</extracomment>
        <translation>el archivo está dañado, o su sonido es de un tipo que no se puede reproducir</translation>
    </message>
    <message>
        <source>The desktop&apos;s sound server (%1) cannot be reached</source>
        <extracomment>%1 is the name of the desktop&apos;s sound server, such as PulseAudio or PipeWire.</extracomment>
        <translation>No se puede conectar con el servidor de sonido del escritorio (%1)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Se ha producido un error inesperado</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Number Upper Limit</source>
        <extracomment>The caption left of the limit field: one line 127 pixels wide in 16-pixel letters, about as long as the English.</extracomment>
        <translation>Número máximo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Operator</source>
        <extracomment>The operator box&apos;s text until an operator is picked: 81 pixels wide with its arrow, in 16-pixel letters; about as long as the English.</extracomment>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Hello there </source>
        <extracomment>The problem label at start: one line 417 pixels wide in 80-pixel letters, about as long as the English. Right-aligned next to the answer field: keep the space at the end.</extracomment>
        <translation>¡Hola! </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>La gran cuenta</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <extracomment>The score label at start: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Diviértete</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>El marcador</translation>
    </message>
    <message>
        <source>Begin</source>
        <extracomment>A button 201 pixels wide in 80-pixel letters: five letters fit.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Una cuenta nueva</translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>A button 121 pixels wide in 80-pixel letters: two capitals fit.</extracomment>
        <translation>YA</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Comprobar la respuesta</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit this fun and educational program :(</source>
        <translation>Salir de este juego tan divertido y educativo :(</translation>
    </message>
    <message>
        <source>Set the upper limit of operands.</source>
        <translation>Elige el número más grande de las cuentas.</translation>
    </message>
    <message>
        <source>Answers go here</source>
        <translation>Escribe aquí la respuesta</translation>
    </message>
    <message>
        <source>Cheat</source>
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters. Not the desktop&apos;s word for Paste, which the answer field&apos;s menu shows.</extracomment>
        <translation>Trampa</translation>
    </message>
    <message>
        <source>Show me the answer as it is far too hard for me.</source>
        <translation>Muéstrame la respuesta, es demasiado difícil para mí.</translation>
    </message>
    <message>
        <source>Set the Operator + - x ÷</source>
        <translation>Elige el signo + - x ÷</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Right of its check box: 85 pixels in 16-pixel letters, about eight letters.</extracomment>
        <translation>Sonido</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <extracomment>A right answer, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals. In the score label: one line 505 pixels wide in 80-pixel letters, about eight capitals.</extracomment>
        <translatorcomment>Not &quot;TRAMPOSO&quot;, a masculine noun: like the milestone titles, the verdict suits a girl as well as a boy, so it names what was done, not who.</translatorcomment>
        <translation>¡TRAMPA!</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <extracomment>A wrong answer, which the child may try again, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>¡Otra vez!</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer. In the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translatorcomment>Not &quot;Tramposo&quot;, a masculine noun: like the milestone titles, the verdict suits a girl as well as a boy, so it names what was done, not who.</translatorcomment>
        <translation>¡Trampa!</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved. The whole line shares the score label, one line 505 pixels wide in 80-pixel letters, with numbers up to 99/100 and more: keep it short, and keep the space at the end.</extracomment>
        <translation>Puntos: </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name; the child may be a boy or a girl.</extracomment>
        <translation> -- Muy bien, Brinsel, las matemáticas se te dan de maravilla</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals. The child may be a boy or a girl.</extracomment>
        <translation>Tovix -- ¡MUY BIEN, CARIÑO! PRONTO SERÁS MEJOR QUE YO</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The game has ended.</source>
        <translation>El juego ha terminado.</translation>
    </message>
</context>
</TS>

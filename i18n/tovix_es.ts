<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Se ha producido un error inesperado</translation>
    </message>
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
        <source>%1 is too long a sound to play</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 es un sonido demasiado largo para reproducirlo</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>No se puede cargar el módulo de sonido: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Number Upper Limit</source>
        <translation>Número máximo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Hello there </source>
        <translation>¡Hola! </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>La gran cuenta</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <translation>Diviértete</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>El marcador</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Una cuenta nueva</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>YA</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Comprobar la respuesta</translation>
    </message>
    <message>
        <source>Exit</source>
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
        <translation>La respuesta va aquí</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Trampa</translation>
    </message>
    <message>
        <source>Show me the answer as it is far too hard for me.</source>
        <translation>Enséñame la respuesta, es demasiado difícil para mí.</translation>
    </message>
    <message>
        <source>Set the Operator + - x ÷</source>
        <translation>Elige el signo + - x ÷</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals.</extracomment>
        <translation>TRAMPOSO</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <translation>Inténtalo</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer.</extracomment>
        <translation>Tramposo</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved.</extracomment>
        <translation>Puntos = </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name.</extracomment>
        <translation> -- Muy bien Brinsel, eres muy bueno en mates</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals.</extracomment>
        <translation>Tovix -- ¡MUY BIEN, PEQUE! PRONTO SERÁS MEJOR QUE YO</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Si è verificato un errore imprevisto</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 è vuoto</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <extracomment>%1 is a sound file, %2 the audio layer&apos;s reason.</extracomment>
        <translation>Impossibile riprodurre %1: %2</translation>
    </message>
    <message>
        <source>%1 is a device, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 è un dispositivo, non un file audio</translation>
    </message>
    <message>
        <source>%1 is a pipe or a socket, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 è una pipe o un socket, non un file audio</translation>
    </message>
    <message>
        <source>%1 is too large to play: over %2 MB</source>
        <extracomment>%1 is a sound file, %2 a number of megabytes.</extracomment>
        <translation>%1 è troppo grande da riprodurre: oltre %2 MB</translation>
    </message>
    <message>
        <source>%1 is too long a sound to play</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 è un suono troppo lungo da riprodurre</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Impossibile caricare il modulo audio: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Number Upper Limit</source>
        <translation>Numero massimo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Hello there </source>
        <translation>Ciao </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>Il grande calcolo</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <translation>Divertiti</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>Il punteggio</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Un nuovo calcolo</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Controlla la risposta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exit this fun and educational program :(</source>
        <translation>Esci da questo gioco divertente ed educativo :(</translation>
    </message>
    <message>
        <source>Set the upper limit of operands.</source>
        <translation>Scegli il numero più grande dei calcoli.</translation>
    </message>
    <message>
        <source>Answers go here</source>
        <translation>La risposta va qui</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Barare</translation>
    </message>
    <message>
        <source>Show me the answer as it is far too hard for me.</source>
        <translation>Mostrami la risposta, è davvero troppo difficile per me.</translation>
    </message>
    <message>
        <source>Set the Operator + - x ÷</source>
        <translation>Scegli il segno + - x ÷</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals.</extracomment>
        <translation>FURBETTO</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer.</extracomment>
        <translation>Furbetto</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved.</extracomment>
        <translation>Punti = </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name.</extracomment>
        <translation> -- Bravo Brinsel, sei bravissimo in matematica</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals.</extracomment>
        <translation>Tovix -- BRAVO PICCOLO, PRESTO SARAI PIÙ BRAVO DI ME</translation>
    </message>
</context>
</TS>

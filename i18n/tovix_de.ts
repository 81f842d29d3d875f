<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <extracomment>%1 is a sound file, %2 the audio layer&apos;s reason.</extracomment>
        <translation>%1 lässt sich nicht abspielen: %2</translation>
    </message>
    <message>
        <source>%1 is a device, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 ist ein Gerät, keine Audiodatei</translation>
    </message>
    <message>
        <source>%1 is a pipe or a socket, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 ist eine Pipe oder ein Socket, keine Audiodatei</translation>
    </message>
    <message>
        <source>%1 is too large to play: over %2 MB</source>
        <extracomment>%1 is a sound file, %2 a number of megabytes.</extracomment>
        <translation>%1 ist zu groß zum Abspielen: über %2 MB</translation>
    </message>
    <message>
        <source>%1 is too long a sound to play</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 ist zu lang zum Abspielen</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Das Tonmodul lässt sich nicht laden: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Number Upper Limit</source>
        <translation>Höchste Zahl</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Hello there </source>
        <translation>Hallo du </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>Die große Aufgabe</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <translation>Viel Spaß</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>Die Punktetafel</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Eine neue Aufgabe</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit this fun and educational program :(</source>
        <translation>Dieses lustige Lernspiel beenden :(</translation>
    </message>
    <message>
        <source>Set the upper limit of operands.</source>
        <translation>Wähle die größte Zahl in den Aufgaben.</translation>
    </message>
    <message>
        <source>Answers go here</source>
        <translation>Hier kommt die Antwort hin</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Mogeln</translation>
    </message>
    <message>
        <source>Show me the answer as it is far too hard for me.</source>
        <translation>Zeig mir die Antwort, das ist viel zu schwer für mich.</translation>
    </message>
    <message>
        <source>Set the Operator + - x ÷</source>
        <translation>Wähle das Rechenzeichen + - x ÷</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <translation>Gut gemacht</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals.</extracomment>
        <translation>MOGLER</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer.</extracomment>
        <translation>Mogler</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved.</extracomment>
        <translation>Punkte = </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name.</extracomment>
        <translation> -- Gut gemacht Brinsel, du bist richtig gut in Mathe</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals.</extracomment>
        <translation>Tovix -- GUT GEMACHT, KLEINES! BALD BIST DU BESSER ALS ICH</translation>
    </message>
</context>
</TS>

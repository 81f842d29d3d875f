<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Er is een onverwachte fout opgetreden</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <extracomment>%1 is a sound file, %2 the audio layer&apos;s reason.</extracomment>
        <translation>Kan %1 niet afspelen: %2</translation>
    </message>
    <message>
        <source>%1 is a device, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 is een apparaat, geen geluidsbestand</translation>
    </message>
    <message>
        <source>%1 is a pipe or a socket, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 is een pipe of socket, geen geluidsbestand</translation>
    </message>
    <message>
        <source>%1 is too large to play: over %2 MB</source>
        <extracomment>%1 is a sound file, %2 a number of megabytes.</extracomment>
        <translation>%1 is te groot om af te spelen: meer dan %2 MB</translation>
    </message>
    <message>
        <source>%1 is too long a sound to play</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 is een te lang geluid om af te spelen</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Kan de geluidsmodule niet laden: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Number Upper Limit</source>
        <translation>Hoogste getal</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Teken</translation>
    </message>
    <message>
        <source>Hello there </source>
        <translation>Hallo </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>De grote som</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <translation>Veel plezier</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>Het scorebord</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Een nieuwe som</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Antwoord nakijken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Exit this fun and educational program :(</source>
        <translation>Dit leuke leerspel afsluiten :(</translation>
    </message>
    <message>
        <source>Set the upper limit of operands.</source>
        <translation>Kies het grootste getal in de sommen.</translation>
    </message>
    <message>
        <source>Answers go here</source>
        <translation>Hier komt het antwoord</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Spieken</translation>
    </message>
    <message>
        <source>Show me the answer as it is far too hard for me.</source>
        <translation>Laat me het antwoord zien, het is veel te moeilijk voor mij.</translation>
    </message>
    <message>
        <source>Set the Operator + - x ÷</source>
        <translation>Kies het teken + - x ÷</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <translation>Goed zo</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals.</extracomment>
        <translation>SPIEKER</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <translation>Nog eens</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer.</extracomment>
        <translation>Spieker</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved.</extracomment>
        <translation>Punten = </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name.</extracomment>
        <translation> -- Goed zo Brinsel, je bent heel goed in rekenen</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals.</extracomment>
        <translation>Tovix -- GOED ZO KLEINTJE, STRAKS BEN JE BETER DAN IK</translation>
    </message>
</context>
</TS>

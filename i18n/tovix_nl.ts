<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tovix, an arithmetic drill game for young children.
Started without options, it opens its window; the game is set there.</source>
        <translation>Tovix, een rekenoefenspel voor jonge kinderen.
Zonder opties gestart opent het zijn venster; daar wordt het spel ingesteld.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument given.</extracomment>
        <translation>Onverwacht argument: &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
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
        <source>The sound device does not answer</source>
        <extracomment>A cue&apos;s sound device has not opened, or the last one has not closed, for seconds: the desktop&apos;s sound server has stopped answering.</extracomment>
        <translation>Het geluidsapparaat reageert niet</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Kan de geluidsmodule niet laden: %2</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot; when the audio layer gives none.</extracomment>
        <translation>Onbekende foutcode</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot; when the system gives none.</extracomment>
        <translation>onbekende reden</translation>
    </message>
    <message>
        <source>the program&apos;s own location is unknown</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot;: the module lies beside the program, whose folder the system would not tell.</extracomment>
        <translation>de map van het programma zelf is onbekend</translation>
    </message>
    <message>
        <source>its header declares a sample rate of %1 Hz, outside the %2 to %3 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 is the rate the file&apos;s header declares, %2 to %3 the rates real sounds are recorded at.</extracomment>
        <translation>de header geeft een samplefrequentie van %1 Hz op, buiten de %2 tot %3 Hz van echte geluiden</translation>
    </message>
    <message>
        <source>its header declares an impossible sample rate, outside the %1 to %2 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 to %2 are the rates real sounds are recorded at.</extracomment>
        <translation>de header geeft een onmogelijke samplefrequentie op, buiten de %1 tot %2 Hz van echte geluiden</translation>
    </message>
    <message>
        <source>its header declares more sound than the file holds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>de header geeft meer geluid op dan het bestand bevat</translation>
    </message>
    <message>
        <source>%1 is not a wave, AIFF, Ogg, FLAC or MP3 file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 is geen WAV-, AIFF-, Ogg-, FLAC- of MP3-bestand</translation>
    </message>
    <message>
        <source>%1 does not say how long it lasts</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 vermeldt niet hoe lang het duurt</translation>
    </message>
    <message>
        <source>%1 lasts longer than a minute</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 duurt langer dan een minuut</translation>
    </message>
    <message>
        <source>No sound device can be found: %2</source>
        <extracomment>%2 is the audio layer&apos;s reason.</extracomment>
        <translation>Er is geen geluidsapparaat te vinden: %2</translation>
    </message>
    <message>
        <source>The sound device (%1) cannot be opened: %2</source>
        <extracomment>%1 is the name of the kind of sound device, such as pulseaudio or alsa, %2 the audio layer&apos;s reason.</extracomment>
        <translation>Het geluidsapparaat (%1) kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>there is not enough memory left for it</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>er is daarvoor niet genoeg geheugen meer vrij</translation>
    </message>
    <message>
        <source>%1 is a folder, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 is een map, geen geluidsbestand</translation>
    </message>
    <message>
        <source>the file is damaged, or its sound is of a kind that cannot be played</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;, whatever the decoder found wrong in the file.</extracomment>
        <translation>het bestand is beschadigd, of het geluid is van een soort die niet kan worden afgespeeld</translation>
    </message>
    <message>
        <source>The desktop&apos;s sound server (%1) cannot be reached</source>
        <extracomment>%1 is the name of the desktop&apos;s sound server, such as PulseAudio or PipeWire.</extracomment>
        <translation>De geluidsserver van het bureaublad (%1) is niet bereikbaar</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Er is een onverwachte fout opgetreden</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Number Upper Limit</source>
        <extracomment>The caption left of the limit field: one line 127 pixels wide in 16-pixel letters, about as long as the English.</extracomment>
        <translation>Hoogste getal</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Operator</source>
        <extracomment>The operator box&apos;s text until an operator is picked: 81 pixels wide with its arrow, in 16-pixel letters; about as long as the English.</extracomment>
        <translation>Teken</translation>
    </message>
    <message>
        <source>Hello there </source>
        <extracomment>The problem label at start: one line 417 pixels wide in 80-pixel letters, about as long as the English. Right-aligned next to the answer field: keep the space at the end.</extracomment>
        <translation>Hallo </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>De grote som</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <extracomment>The score label at start: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Veel plezier</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>Het scorebord</translation>
    </message>
    <message>
        <source>Begin</source>
        <extracomment>A button 201 pixels wide in 80-pixel letters: five letters fit.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Een nieuwe som</translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>A button 121 pixels wide in 80-pixel letters: two capitals fit.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Antwoord nakijken</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters.</extracomment>
        <translation>Afsluiten</translation>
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
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters. Not the desktop&apos;s word for Paste, which the answer field&apos;s menu shows.</extracomment>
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
        <extracomment>Right of its check box: 85 pixels in 16-pixel letters, about eight letters.</extracomment>
        <translation>Geluid</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <extracomment>A right answer, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Goed zo</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals. In the score label: one line 505 pixels wide in 80-pixel letters, about eight capitals.</extracomment>
        <translatorcomment>Not &quot;SPIEKER&quot;: children say &quot;Gespiekt!&quot;, and it names what was done, not who, so it suits a girl as well as a boy.</translatorcomment>
        <translation>GESPIEKT!</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <extracomment>A wrong answer, which the child may try again, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Nog eens</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer. In the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translatorcomment>Not &quot;Spieker&quot;: children say &quot;Gespiekt!&quot;, and it names what was done, not who, so it suits a girl as well as a boy.</translatorcomment>
        <translation>Gespiekt!</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved. The whole line shares the score label, one line 505 pixels wide in 80-pixel letters, with numbers up to 99/100 and more: keep it short, and keep the space at the end.</extracomment>
        <translation>Punten: </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name; the child may be a boy or a girl.</extracomment>
        <translation> -- Goed zo, Brinsel, je bent heel goed in rekenen</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals. The child may be a boy or a girl.</extracomment>
        <translation>Tovix -- GOED ZO, KLEINTJE! STRAKS BEN JE BETER DAN IK</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The game has ended.</source>
        <translation>Het spel is afgelopen.</translation>
    </message>
</context>
</TS>

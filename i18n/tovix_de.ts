<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tovix, an arithmetic drill game for young children.
Started without options, it opens its window; the game is set there.</source>
        <translation>Tovix, ein Rechenübungsspiel für kleine Kinder.
Ohne Optionen gestartet, öffnet es sein Fenster; dort wird das Spiel eingestellt.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument given.</extracomment>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Wert unerwartet nach &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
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
        <source>The sound device does not answer</source>
        <extracomment>A cue&apos;s sound device has not opened, or the last one has not closed, for seconds: the desktop&apos;s sound server has stopped answering.</extracomment>
        <translation>Das Tongerät antwortet nicht</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Das Tonmodul lässt sich nicht laden: %2</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot; when the audio layer gives none.</extracomment>
        <translation>Unbekannter Fehlercode</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot; when the system gives none.</extracomment>
        <translation>unbekannter Grund</translation>
    </message>
    <message>
        <source>the program&apos;s own location is unknown</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot;: the module lies beside the program, whose folder the system would not tell.</extracomment>
        <translation>der Ort des Programms selbst ist unbekannt</translation>
    </message>
    <message>
        <source>its header declares a sample rate of %1 Hz, outside the %2 to %3 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 is the rate the file&apos;s header declares, %2 to %3 the rates real sounds are recorded at.</extracomment>
        <translatorcomment>Reworded: &quot;außerhalb der … Hz echter Töne&quot; followed the English word for word. The numbers come grouped as German groups them (384.000).</translatorcomment>
        <translation>der Dateikopf nennt eine Abtastrate von %1 Hz, echte Aufnahmen haben %2 bis %3 Hz</translation>
    </message>
    <message>
        <source>its header declares an impossible sample rate, outside the %1 to %2 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 to %2 are the rates real sounds are recorded at.</extracomment>
        <translatorcomment>Reworded like the sentence with the declared rate.</translatorcomment>
        <translation>der Dateikopf nennt eine unmögliche Abtastrate, echte Aufnahmen haben %1 bis %2 Hz</translation>
    </message>
    <message>
        <source>its header declares more sound than the file holds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>der Dateikopf gibt mehr Ton an, als die Datei enthält</translation>
    </message>
    <message>
        <source>%1 is not a wave, AIFF, Ogg, FLAC or MP3 file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 ist keine WAV-, AIFF-, Ogg-, FLAC- oder MP3-Datei</translation>
    </message>
    <message>
        <source>%1 does not say how long it lasts</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 gibt keine Dauer an</translation>
    </message>
    <message>
        <source>%1 lasts longer than a minute</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 dauert länger als eine Minute</translation>
    </message>
    <message>
        <source>No sound device can be found: %2</source>
        <extracomment>%2 is the audio layer&apos;s reason.</extracomment>
        <translation>Es lässt sich kein Audiogerät finden: %2</translation>
    </message>
    <message>
        <source>The sound device (%1) cannot be opened: %2</source>
        <extracomment>%1 is the name of the kind of sound device, such as pulseaudio or alsa, %2 the audio layer&apos;s reason.</extracomment>
        <translation>Das Audiogerät (%1) lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>there is not enough memory left for it</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>dafür ist nicht mehr genug Speicher frei</translation>
    </message>
    <message>
        <source>%1 is a folder, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 ist ein Ordner, keine Audiodatei</translation>
    </message>
    <message>
        <source>the file is damaged, or its sound is of a kind that cannot be played</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;, whatever the decoder found wrong in the file.</extracomment>
        <translation>die Datei ist beschädigt, oder ihr Ton ist von einer Art, die sich nicht abspielen lässt</translation>
    </message>
    <message>
        <source>The desktop&apos;s sound server (%1) cannot be reached</source>
        <extracomment>%1 is the name of the desktop&apos;s sound server, such as PulseAudio or PipeWire.</extracomment>
        <translation>Der Sound-Server des Desktops (%1) ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Number Upper Limit</source>
        <extracomment>The caption left of the limit field: one line 127 pixels wide in 16-pixel letters, about as long as the English.</extracomment>
        <translation>Höchste Zahl</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Operator</source>
        <extracomment>The operator box&apos;s text until an operator is picked: 81 pixels wide with its arrow, in 16-pixel letters; about as long as the English.</extracomment>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Hello there </source>
        <extracomment>The problem label at start: one line 417 pixels wide in 80-pixel letters, about as long as the English. Right-aligned next to the answer field: keep the space at the end.</extracomment>
        <translation>Hallo du </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>Die große Aufgabe</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <extracomment>The score label at start: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Viel Spaß</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>Die Punktetafel</translation>
    </message>
    <message>
        <source>Begin</source>
        <extracomment>A button 201 pixels wide in 80-pixel letters: five letters fit.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Eine neue Aufgabe</translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>A button 121 pixels wide in 80-pixel letters: two capitals fit.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters.</extracomment>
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
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters. Not the desktop&apos;s word for Paste, which the answer field&apos;s menu shows.</extracomment>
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
        <extracomment>Right of its check box: 85 pixels in 16-pixel letters, about eight letters.</extracomment>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <extracomment>A right answer, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Gut gemacht</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals. In the score label: one line 505 pixels wide in 80-pixel letters, about eight capitals.</extracomment>
        <translatorcomment>Not &quot;MOGLER&quot;, a masculine noun: like the milestone titles, the verdict suits a girl as well as a boy, so it names what was done, not who.</translatorcomment>
        <translation>GEMOGELT!</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <extracomment>A wrong answer, which the child may try again, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer. In the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translatorcomment>Not &quot;Mogler&quot;, a masculine noun: like the milestone titles, the verdict suits a girl as well as a boy, so it names what was done, not who.</translatorcomment>
        <translation>Gemogelt!</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved. The whole line shares the score label, one line 505 pixels wide in 80-pixel letters, with numbers up to 99/100 and more: keep it short, and keep the space at the end.</extracomment>
        <translation>Punkte: </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name; the child may be a boy or a girl.</extracomment>
        <translation> -- Gut gemacht, Brinsel, du bist richtig gut in Mathe</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals. The child may be a boy or a girl.</extracomment>
        <translation>Tovix -- GUT GEMACHT, KLEINES! BALD BIST DU BESSER ALS ICH</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The game has ended.</source>
        <translation>Das Spiel ist zu Ende.</translation>
    </message>
</context>
</TS>

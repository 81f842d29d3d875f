<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tovix, an arithmetic drill game for young children.
Started without options, it opens its window; the game is set there.</source>
        <translatorcomment>Reworded: &quot;le jeu se règle là&quot; was a word-for-word calque.</translatorcomment>
        <translation>Tovix, un jeu d&apos;entraînement au calcul pour jeunes enfants.
Lancé sans option, il ouvre sa fenêtre, où se font tous les réglages du jeu.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Afficher les informations de version.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument given.</extracomment>
        <translation>Argument inattendu &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Couldn&apos;t open %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <extracomment>%1 is a sound file, %2 the audio layer&apos;s reason.</extracomment>
        <translation>Impossible de lire le son %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is a device, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 est un périphérique, pas un fichier son</translation>
    </message>
    <message>
        <source>%1 is a pipe or a socket, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 est un tube ou une socket, pas un fichier son</translation>
    </message>
    <message>
        <source>%1 is too large to play: over %2 MB</source>
        <extracomment>%1 is a sound file, %2 a number of megabytes.</extracomment>
        <translatorcomment>No-break space before &quot;:&quot;, as in the other error texts, so that the colon never starts a line.</translatorcomment>
        <translation>%1 est trop gros pour être joué&#xa0;: plus de %2 Mo</translation>
    </message>
    <message>
        <source>The sound device does not answer</source>
        <extracomment>A cue&apos;s sound device has not opened, or the last one has not closed, for seconds: the desktop&apos;s sound server has stopped answering.</extracomment>
        <translation>Le périphérique audio ne répond pas</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Impossible de charger le module audio&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot; when the audio layer gives none.</extracomment>
        <translation>Code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot; when the system gives none.</extracomment>
        <translation>raison inconnue</translation>
    </message>
    <message>
        <source>the program&apos;s own location is unknown</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot;: the module lies beside the program, whose folder the system would not tell.</extracomment>
        <translation>l&apos;emplacement du programme lui-même est inconnu</translation>
    </message>
    <message>
        <source>its header declares a sample rate of %1 Hz, outside the %2 to %3 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 is the rate the file&apos;s header declares, %2 to %3 the rates real sounds are recorded at.</extracomment>
        <translation>son en-tête déclare une fréquence d&apos;échantillonnage de %1 Hz, hors des %2 à %3 Hz des vrais sons</translation>
    </message>
    <message>
        <source>its header declares an impossible sample rate, outside the %1 to %2 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 to %2 are the rates real sounds are recorded at.</extracomment>
        <translation>son en-tête déclare une fréquence d&apos;échantillonnage impossible, hors des %1 à %2 Hz des vrais sons</translation>
    </message>
    <message>
        <source>its header declares more sound than the file holds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>son en-tête déclare plus de son que le fichier n&apos;en contient</translation>
    </message>
    <message>
        <source>%1 is not a wave, AIFF, Ogg, FLAC or MP3 file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 n&apos;est pas un fichier WAV, AIFF, Ogg, FLAC ou MP3</translation>
    </message>
    <message>
        <source>%1 does not say how long it lasts</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 n&apos;indique pas sa durée</translation>
    </message>
    <message>
        <source>%1 lasts longer than a minute</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 dure plus d&apos;une minute</translation>
    </message>
    <message>
        <source>No sound device can be found: %2</source>
        <extracomment>%2 is the audio layer&apos;s reason.</extracomment>
        <translation>Aucun périphérique audio n&apos;est disponible : %2</translation>
    </message>
    <message>
        <source>The sound device (%1) cannot be opened: %2</source>
        <extracomment>%1 is the name of the kind of sound device, such as pulseaudio or alsa, %2 the audio layer&apos;s reason.</extracomment>
        <translation>Le périphérique audio (%1) ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>there is not enough memory left for it</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>il ne reste pas assez de mémoire pour cela</translation>
    </message>
    <message>
        <source>%1 is a folder, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 est un dossier, pas un fichier son</translation>
    </message>
    <message>
        <source>the file is damaged, or its sound is of a kind that cannot be played</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;, whatever the decoder found wrong in the file.</extracomment>
        <translation>le fichier est endommagé, ou son son est d&apos;un type qui ne peut pas être joué</translation>
    </message>
    <message>
        <source>The desktop&apos;s sound server (%1) cannot be reached</source>
        <extracomment>%1 is the name of the desktop&apos;s sound server, such as PulseAudio or PipeWire.</extracomment>
        <translation>Le serveur de son du bureau (%1) est injoignable</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Number Upper Limit</source>
        <extracomment>The caption left of the limit field: one line 127 pixels wide in 16-pixel letters, about as long as the English.</extracomment>
        <translation>Nombre maximum</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Operator</source>
        <extracomment>The operator box&apos;s text until an operator is picked: 81 pixels wide with its arrow, in 16-pixel letters; about as long as the English.</extracomment>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Hello there </source>
        <extracomment>The problem label at start: one line 417 pixels wide in 80-pixel letters, about as long as the English. Right-aligned next to the answer field: keep the space at the end.</extracomment>
        <translation>Coucou </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>Le grand calcul</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <extracomment>The score label at start: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Amuse-toi</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>Le tableau des points</translation>
    </message>
    <message>
        <source>Begin</source>
        <extracomment>A button 201 pixels wide in 80-pixel letters: five letters fit.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Un nouveau calcul</translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>A button 121 pixels wide in 80-pixel letters: two capitals fit.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Vérifier la réponse</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit this fun and educational program :(</source>
        <translation>Quitter ce jeu amusant et éducatif&#xa0;:(</translation>
    </message>
    <message>
        <source>Set the upper limit of operands.</source>
        <translatorcomment>Reworded: &quot;le plus grand nombre des calculs&quot; read as &quot;the largest number of calculations&quot;.</translatorcomment>
        <translation>Choisis le plus grand nombre qui peut apparaître dans les calculs.</translation>
    </message>
    <message>
        <source>Answers go here</source>
        <translation>Écris la réponse ici</translation>
    </message>
    <message>
        <source>Cheat</source>
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters. Not the desktop&apos;s word for Paste, which the answer field&apos;s menu shows.</extracomment>
        <translation>Tricher</translation>
    </message>
    <message>
        <source>Show me the answer as it is far too hard for me.</source>
        <translation>Montre-moi la réponse, c&apos;est bien trop dur pour moi.</translation>
    </message>
    <message>
        <source>Set the Operator + - x ÷</source>
        <translation>Choisis le signe + - x ÷</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Right of its check box: 85 pixels in 16-pixel letters, about eight letters.</extracomment>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <extracomment>A right answer, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals. In the score label: one line 505 pixels wide in 80-pixel letters, about eight capitals.</extracomment>
        <translatorcomment>Not &quot;TRICHEUR&quot;, a masculine noun: like the milestone titles, the verdict suits a girl as well as a boy, so it says what was done, not who. No-break space before &quot;!&quot;.</translatorcomment>
        <translation>TU AS TRICHÉ&#xa0;!</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <extracomment>A wrong answer, which the child may try again, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Réessaie</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer. In the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translatorcomment>Not &quot;Tricheur&quot;, a masculine noun: like the milestone titles, the verdict suits a girl as well as a boy, so it says what was done, not who. No-break space before &quot;!&quot;.</translatorcomment>
        <translation>Tu as triché&#xa0;!</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved. The whole line shares the score label, one line 505 pixels wide in 80-pixel letters, with numbers up to 99/100 and more: keep it short, and keep the space at the end.</extracomment>
        <translation>Points&#xa0;: </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name; the child may be a boy or a girl.</extracomment>
        <translation> -- Bravo, Brinsel, tu te débrouilles très bien en maths</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals. The child may be a boy or a girl.</extracomment>
        <translation>Tovix -- BRAVO, PETIT BOUT, BIENTÔT TU EN SAURAS PLUS QUE MOI</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The game has ended.</source>
        <translation>La partie est terminée.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <extracomment>%1 is a sound file, %2 the audio layer&apos;s reason.</extracomment>
        <translation>Impossible de jouer le son %1 : %2</translation>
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
        <translation>%1 est trop gros pour être joué : plus de %2 Mo</translation>
    </message>
    <message>
        <source>%1 is too long a sound to play</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 est un son trop long pour être joué</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Impossible de charger le module de son : %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Number Upper Limit</source>
        <translation>Nombre maximum</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Hello there </source>
        <translation>Coucou </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>Le grand calcul</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <translation>Amuse-toi</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>Le tableau des points</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Un nouveau calcul</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Vérifier la réponse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit this fun and educational program :(</source>
        <translation>Quitter ce jeu amusant et éducatif :(</translation>
    </message>
    <message>
        <source>Set the upper limit of operands.</source>
        <translation>Choisis le plus grand nombre des calculs.</translation>
    </message>
    <message>
        <source>Answers go here</source>
        <translation>La réponse va ici</translation>
    </message>
    <message>
        <source>Cheat</source>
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
        <translation>Son</translation>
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
        <translation>TRICHEUR</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <translation>Réessaie</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer.</extracomment>
        <translation>Tricheur</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved.</extracomment>
        <translation>Points = </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name.</extracomment>
        <translation> -- Bravo Brinsel, tu es très fort en maths</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals.</extracomment>
        <translation>Tovix -- BRAVO MON PETIT, BIENTÔT TU SERAS MEILLEUR QUE MOI</translation>
    </message>
</context>
</TS>

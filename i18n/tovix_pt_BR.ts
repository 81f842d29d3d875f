<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ocorreu um erro inesperado</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is a sound file, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 está vazio</translation>
    </message>
    <message>
        <source>Cannot play %1: %2</source>
        <extracomment>%1 is a sound file, %2 the audio layer&apos;s reason.</extracomment>
        <translation>Não foi possível tocar %1: %2</translation>
    </message>
    <message>
        <source>%1 is a device, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 é um dispositivo, não um arquivo de som</translation>
    </message>
    <message>
        <source>%1 is a pipe or a socket, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 é um pipe ou um socket, não um arquivo de som</translation>
    </message>
    <message>
        <source>%1 is too large to play: over %2 MB</source>
        <extracomment>%1 is a sound file, %2 a number of megabytes.</extracomment>
        <translation>%1 é grande demais para tocar: mais de %2 MB</translation>
    </message>
    <message>
        <source>%1 is too long a sound to play</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 é um som longo demais para tocar</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível carregar o módulo de som: %2</translation>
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
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Hello there </source>
        <translation>Olá </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>A grande conta</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <translation>Divirta-se</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>O placar</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Uma conta nova</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Conferir a resposta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit this fun and educational program :(</source>
        <translation>Sair deste jogo divertido e educativo :(</translation>
    </message>
    <message>
        <source>Set the upper limit of operands.</source>
        <translation>Escolha o maior número das contas.</translation>
    </message>
    <message>
        <source>Answers go here</source>
        <translation>A resposta vai aqui</translation>
    </message>
    <message>
        <source>Cheat</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Show me the answer as it is far too hard for me.</source>
        <translation>Mostre a resposta, está difícil demais para mim.</translation>
    </message>
    <message>
        <source>Set the Operator + - x ÷</source>
        <translation>Escolha o sinal + - x ÷</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <translation>Muito bem</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals.</extracomment>
        <translation>MALANDRO</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <translation>Tente mais</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer.</extracomment>
        <translation>Malandro</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved.</extracomment>
        <translation>Pontos = </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name.</extracomment>
        <translation> -- Muito bem Brinsel, você é muito bom em matemática</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals.</extracomment>
        <translation>Tovix -- MUITO BEM, PEQUENO! LOGO VOCÊ VAI SER MELHOR QUE EU</translation>
    </message>
</context>
</TS>

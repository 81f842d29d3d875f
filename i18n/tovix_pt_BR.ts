<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tovix, an arithmetic drill game for young children.
Started without options, it opens its window; the game is set there.</source>
        <translation>Tovix, um jogo de exercícios de aritmética para crianças pequenas.
Iniciado sem opções, abre sua janela; o jogo é ajustado nela.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações sobre a versão.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument given.</extracomment>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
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
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado após &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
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
        <translation>Não foi possível reproduzir %1: %2</translation>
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
        <source>The sound device does not answer</source>
        <extracomment>A cue&apos;s sound device has not opened, or the last one has not closed, for seconds: the desktop&apos;s sound server has stopped answering.</extracomment>
        <translation>O dispositivo de som não responde</translation>
    </message>
    <message>
        <source>Cannot load the sound module: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível carregar o módulo de som: %2</translation>
    </message>
    <message>
        <source>Unknown error code</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot; when the audio layer gives none.</extracomment>
        <translation>Código de erro desconhecido</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot; when the system gives none.</extracomment>
        <translation>motivo desconhecido</translation>
    </message>
    <message>
        <source>the program&apos;s own location is unknown</source>
        <extracomment>The reason after &quot;Cannot load the sound module: &quot;: the module lies beside the program, whose folder the system would not tell.</extracomment>
        <translation>a pasta do próprio programa é desconhecida</translation>
    </message>
    <message>
        <source>its header declares a sample rate of %1 Hz, outside the %2 to %3 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 is the rate the file&apos;s header declares, %2 to %3 the rates real sounds are recorded at.</extracomment>
        <translation>o cabeçalho declara uma taxa de amostragem de %1 Hz, fora dos %2 a %3 Hz dos sons reais</translation>
    </message>
    <message>
        <source>its header declares an impossible sample rate, outside the %1 to %2 Hz of real sounds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;. %1 to %2 are the rates real sounds are recorded at.</extracomment>
        <translation>o cabeçalho declara uma taxa de amostragem impossível, fora dos %1 a %2 Hz dos sons reais</translation>
    </message>
    <message>
        <source>its header declares more sound than the file holds</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>o cabeçalho declara mais som do que o arquivo contém</translation>
    </message>
    <message>
        <source>%1 is not a wave, AIFF, Ogg, FLAC or MP3 file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 não é um arquivo WAV, AIFF, Ogg, FLAC ou MP3</translation>
    </message>
    <message>
        <source>%1 does not say how long it lasts</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 não informa quanto tempo dura</translation>
    </message>
    <message>
        <source>%1 lasts longer than a minute</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 dura mais de um minuto</translation>
    </message>
    <message>
        <source>No sound device can be found: %2</source>
        <extracomment>%2 is the audio layer&apos;s reason.</extracomment>
        <translation>Nenhum dispositivo de som foi encontrado: %2</translation>
    </message>
    <message>
        <source>The sound device (%1) cannot be opened: %2</source>
        <extracomment>%1 is the name of the kind of sound device, such as pulseaudio or alsa, %2 the audio layer&apos;s reason.</extracomment>
        <translation>Não é possível abrir o dispositivo de som (%1): %2</translation>
    </message>
    <message>
        <source>there is not enough memory left for it</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;.</extracomment>
        <translation>não há memória suficiente para isso</translation>
    </message>
    <message>
        <source>%1 is a folder, not a sound file</source>
        <extracomment>%1 is a sound file.</extracomment>
        <translation>%1 é uma pasta, não um arquivo de som</translation>
    </message>
    <message>
        <source>the file is damaged, or its sound is of a kind that cannot be played</source>
        <extracomment>The reason after &quot;Cannot play %1: &quot;, whatever the decoder found wrong in the file.</extracomment>
        <translation>o arquivo está danificado, ou o som é de um tipo que não pode ser tocado</translation>
    </message>
    <message>
        <source>The desktop&apos;s sound server (%1) cannot be reached</source>
        <extracomment>%1 is the name of the desktop&apos;s sound server, such as PulseAudio or PipeWire.</extracomment>
        <translation>Não é possível conectar ao servidor de som da área de trabalho (%1)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ocorreu um erro inesperado</translation>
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
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Operator</source>
        <extracomment>The operator box&apos;s text until an operator is picked: 81 pixels wide with its arrow, in 16-pixel letters; about as long as the English.</extracomment>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Hello there </source>
        <extracomment>The problem label at start: one line 417 pixels wide in 80-pixel letters, about as long as the English. Right-aligned next to the answer field: keep the space at the end.</extracomment>
        <translation>Oi </translation>
    </message>
    <message>
        <source>The big problem</source>
        <translation>A grande conta</translation>
    </message>
    <message>
        <source>Have Fun</source>
        <extracomment>The score label at start: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Divirta-se</translation>
    </message>
    <message>
        <source>The scoreboard</source>
        <translation>O placar</translation>
    </message>
    <message>
        <source>Begin</source>
        <extracomment>A button 201 pixels wide in 80-pixel letters: five letters fit.</extracomment>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Set a Problem</source>
        <translation>Uma conta nova</translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>A button 121 pixels wide in 80-pixel letters: two capitals fit.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Test Answer</source>
        <translation>Conferir a resposta</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters.</extracomment>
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
        <translation>Escreva a resposta aqui</translation>
    </message>
    <message>
        <source>Cheat</source>
        <extracomment>A button 75 pixels wide in the 11-pixel window font: about ten letters. Not the desktop&apos;s word for Paste, which the answer field&apos;s menu shows.</extracomment>
        <translation>Espiar</translation>
    </message>
    <message>
        <source>Show me the answer as it is far too hard for me.</source>
        <translation>Me mostre a resposta, está difícil demais para mim.</translation>
    </message>
    <message>
        <source>Set the Operator + - x ÷</source>
        <translation>Escolha o sinal + - x ÷</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Right of its check box: 85 pixels in 16-pixel letters, about eight letters.</extracomment>
        <translation>Som</translation>
    </message>
</context>
<context>
    <name>TQuiz</name>
    <message>
        <source>Well done</source>
        <extracomment>A right answer, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Muito bem</translation>
    </message>
    <message>
        <source>CHEATER</source>
        <extracomment>A right answer handed in after the cheat showed it; the same word as &quot;Cheater&quot;, in capitals. In the score label: one line 505 pixels wide in 80-pixel letters, about eight capitals.</extracomment>
        <translatorcomment>Not &quot;MALANDRO&quot;, which carries a street-hustler sense and is masculine: &quot;Espiou!&quot; matches the &quot;Espiar&quot; button and suits any child.</translatorcomment>
        <translation>ESPIOU!</translation>
    </message>
    <message>
        <source>Try Harder</source>
        <extracomment>A wrong answer, which the child may try again, in the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translation>Tente de novo</translation>
    </message>
    <message>
        <source>Cheater</source>
        <extracomment>The cheat has just shown the answer. In the score label: one line 505 pixels wide in 80-pixel letters, about ten letters.</extracomment>
        <translatorcomment>Not &quot;Malandro&quot;, which carries a street-hustler sense and is masculine: &quot;Espiou!&quot; matches the &quot;Espiar&quot; button and suits any child.</translatorcomment>
        <translation>Espiou!</translation>
    </message>
    <message>
        <source>Score = </source>
        <extracomment>Followed by the score, such as 4/5: problems solved unaided out of problems solved. The whole line shares the score label, one line 505 pixels wide in 80-pixel letters, with numbers up to 99/100 and more: keep it short, and keep the space at the end.</extracomment>
        <translation>Pontos: </translation>
    </message>
    <message>
        <source> -- Well done Brinsel you are very good at Maths</source>
        <extracomment>Appended to the window title after each answer while the score is 100, so it keeps its leading space and dashes. Brinsel is a name; the child may be a boy or a girl.</extracomment>
        <translation> -- Parabéns, Brinsel, você manda muito bem em matemática</translation>
    </message>
    <message>
        <source>Tovix -- WELL DONE LITTLE&apos;UN SOON YOU WILL BE BETTER THAN ME</source>
        <extracomment>The whole window title at a score of 1000, in capitals. The child may be a boy or a girl.</extracomment>
        <translation>Tovix -- MUITO BEM! LOGO VOCÊ VAI SER MELHOR QUE EU</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>The game has ended.</source>
        <translation>O jogo terminou.</translation>
    </message>
</context>
</TS>

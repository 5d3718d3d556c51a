<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <location filename="../engine/category.cpp" line="+86"/>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Small Straight</source>
        <translation>Escalera corta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Straight</source>
        <translation>Escalera larga</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pentazo</source>
        <translation>Pentazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chance</source>
        <translation>Suerte</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <location filename="../advisor/coach_text.cpp" line="+28"/>
        <source>the one</source>
        <translation>el uno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the two</source>
        <translation>el dos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the three</source>
        <translation>el tres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the four</source>
        <translation>el cuatro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the five</source>
        <translation>el cinco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the six</source>
        <translation>el seis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 ones</source>
        <translation>los %1 unos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 twos</source>
        <translation>los %1 doses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 threes</source>
        <translation>los %1 treses</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 fours</source>
        <translation>los %1 cuatros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the %1 fives</source>
        <translation>los %1 cincos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the %1 sixes</source>
        <translation>los %1 seises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 and %2</source>
        <extracomment>The last of a list joined to the rest: &quot;1, 2 and 4&quot;, &quot;the six and the two fours&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Yours: %1, the best.</source>
        <translation>Su opción: %1, la mejor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yours: %1, a cost of %2.</source>
        <translation>Su opción: %1, un coste de %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Turn %1, roll %2</source>
        <translation>Turno %1, tirada %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn %1, score</source>
        <translation>Turno %1, anotar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>under 1%</source>
        <translation>menos del 1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>over 99%</source>
        <translation>más del 99 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1%</source>
        <extracomment>A chance in percent: &quot;88%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no dice</source>
        <translation>ningún dado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>die %1</source>
        <translation>el dado %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dice %1</source>
        <translation>los dados %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll all five again</source>
        <translation>volver a tirar los cinco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>keep all five</source>
        <translation>quedarse con los cinco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hold %1 (%2)</source>
        <extracomment>%1 the faces kept, %2 the dice that show them: &quot;hold the two fives (dice 1 and 3)&quot;.</extracomment>
        <translation>retener %1 (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2 leads to %3 on average with best play after it, the most any choice did.</source>
        <translation>%1: %2 lleva de media a %3 jugando lo mejor después; ninguna opción llevaba más lejos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 leads to %3 on average with best play after it; the best, %4, leads to %5: a cost of %6.</source>
        <translation>%1: %2 lleva de media a %3 jugando lo mejor después; la mejor opción, %4, lleva a %5: un coste de %6.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1  (yours)</source>
        <translation>%1  (la suya)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>best</source>
        <extracomment>The cost of the best choice, in the list&apos;s column of costs.</extracomment>
        <translation>mejor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the game ends with %2 on average if every later decision is the best one. No choice does better.</source>
        <translation>%1: la partida acaba de media con %2 si cada decisión posterior es la mejor. Ninguna opción da más.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the game ends with %2 on average if every later decision is the best one. That is %3 below the best choice: its cost.</source>
        <translation>%1: la partida acaba de media con %2 si cada decisión posterior es la mejor. Son %3 menos que la mejor opción: su coste.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Game %1, over.</source>
        <translation>Partida %1, terminada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game %1, turn %2 of %3: choose a category.</source>
        <translation>Partida %1, turno %2 de %3: elija una categoría.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game %1, turn %2 of %3: roll %4 next.</source>
        <translation>Partida %1, turno %2 de %3: toca la tirada %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Bonus Pentazo: every open category takes its joker score.</source>
        <extracomment>%1 is where the game stands: &quot;Game 2, turn 5 of 13: choose a category.&quot;</extracomment>
        <translation>%1 Bono Pentazo: cada categoría libre recibe su valor de comodín.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Best: %1: %2 on average.</source>
        <translation>Lo mejor: %1: %2 de media.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Best: score %1: %2 on average.</source>
        <translation>Lo mejor: anotar %1: %2 de media.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yours: no category chosen yet.</source>
        <translation>Su opción: aún no ha elegido categoría.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Roll: nothing to decide yet. With best play from here: %1 on average.</source>
        <translation>Tirar: aún no hay nada que decidir. Jugando lo mejor desde aquí: %1 de media.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No decision yet this game.</source>
        <translation>Aún no hay decisiones en esta partida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>turn %1, roll %2</source>
        <translation>turno %1, tirada %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turn %1, score</source>
        <translation>turno %1, anotar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last decision (%1): %2, the best.</source>
        <translation>Última decisión (%1): %2, la mejor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last decision (%1): %2, a cost of %3; best was %4.</source>
        <translation>Última decisión (%1): %2, un coste de %3; lo mejor era %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cost this game from turn %2 on: %1 points.</source>
        <translation>Coste de esta partida desde el turno %2: %1 puntos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cost this game: %1 points.</source>
        <translation>Coste de esta partida: %1 puntos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cost this game from turn %3 on: %1 points in all, %2 a decision.</source>
        <translation>Coste de esta partida desde el turno %3: %1 puntos en total, %2 por decisión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cost this game: %1 points in all, %2 a decision.</source>
        <translation>Coste de esta partida: %1 puntos en total, %2 por decisión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No game has ended yet.</source>
        <translation>Aún no ha terminado ninguna partida.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1: %2 points.</source>
        <translation>Partida %1: %2 puntos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From turn %5 on, best play averaged %1; your decisions cost %2 and the dice gave %3: %1 − %2 + %3 = %4.</source>
        <translation>Desde el turno %5, el mejor juego daba de media %1; sus decisiones costaron %2 y los dados dieron %3: %1 − %2 + %3 = %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From turn %5 on, best play averaged %1; your decisions cost %2 and the dice took %3: %1 − %2 − %3 = %4.</source>
        <translation>Desde el turno %5, el mejor juego daba de media %1; sus decisiones costaron %2 y los dados quitaron %3: %1 − %2 − %3 = %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Best play averages %1 from the start; your decisions cost %2 and the dice gave %3: %1 − %2 + %3 = %4.</source>
        <translation>El mejor juego da de media %1 desde el principio; sus decisiones costaron %2 y los dados dieron %3: %1 − %2 + %3 = %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best play averages %1 from the start; your decisions cost %2 and the dice took %3: %1 − %2 − %3 = %4.</source>
        <translation>El mejor juego da de media %1 desde el principio; sus decisiones costaron %2 y los dados quitaron %3: %1 − %2 − %3 = %4.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cost a decision: %1 on average over %2 decisions; %3 best, %4 close (under 1 point), %5 costly.</source>
        <translation>Coste por decisión: %1 de media en %2 decisiones; %3 mejores, %4 cercanas (menos de 1 punto), %5 costosas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every decision was a best one.</source>
        <translation>Cada decisión fue una de las mejores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Costliest:</source>
        <extracomment>The heading of the list of the game&apos;s costliest decisions.</extracomment>
        <translation>Las más costosas:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2: %3; best: %4</source>
        <extracomment>A line of the costliest decisions: its rank, the decision, its cost and the best choice.</extracomment>
        <translation>%1. %2: %3; lo mejor: %4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No game has ended yet this session.</source>
        <translation>Aún no ha terminado ninguna partida en esta sesión.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Games finished this session: %1. Average score: %2. Average cost a decision: %3. Average luck a game: %4.
Best game: game %5, %6 points.
</source>
        <translation>Partidas terminadas en esta sesión: %1. Puntuación media: %2. Coste medio por decisión: %3. Suerte media por partida: %4.
Mejor partida: partida %5, %6 puntos.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game %1: %2 points, cost a decision %3, luck %4.</source>
        <translation>Partida %1: %2 puntos, coste por decisión %3, suerte %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>With best play from here: median final score %1; %2 or more %3, %4 or more %5, %6 or more %7; upper bonus %8.</source>
        <translation>Jugando lo mejor desde aquí: puntuación final mediana %1; %2 o más %3, %4 o más %5, %6 o más %7; bono superior %8.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Worked out exactly.</source>
        <translation>Calculado con exactitud.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From %1 simulated games: ±%2% a chance, ±%3 the median, 95 times in 100.</source>
        <translation>Según %1 partidas simuladas: ±%2 % por probabilidad, ±%3 la mediana, 95 de cada 100 veces.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Working out the odds from here.</source>
        <translation>Calculando las probabilidades desde aquí.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The odds from here could not be worked out: %1</source>
        <translation>No se pudieron calcular las probabilidades desde aquí: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Coach: roll all five again, %1 on average.</source>
        <translation>Entrenador: volver a tirar los cinco, %1 de media.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coach: keep all five, %1 on average.</source>
        <translation>Entrenador: quedarse con los cinco, %1 de media.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coach: hold %1, %2 on average.</source>
        <translation>Entrenador: retener %1, %2 de media.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Coach: score %1, %2 on average.</source>
        <translation>Entrenador: anotar %1, %2 de media.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Coach: game %1 ended with %2; your decisions cost %3 points and the dice gave %4.</source>
        <translation>Entrenador: la partida %1 acabó con %2; sus decisiones costaron %3 puntos y los dados dieron %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Coach: game %1 ended with %2; your decisions cost %3 points and the dice took %4.</source>
        <translation>Entrenador: la partida %1 acabó con %2; sus decisiones costaron %3 puntos y los dados quitaron %4.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Coach: %1 on average from here with best play.</source>
        <translation>Entrenador: %1 de media desde aquí jugando lo mejor.</translation>
    </message>
</context>
<context>
    <name>HelpPictures</name>
    <message>
        <location filename="../tools/pentazo_screenshot.cpp" line="+106"/>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold boxes</source>
        <translation>Casillas de retener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prompt</source>
        <translation>Indicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper section:
Ace to Six</source>
        <translation>Sección superior:
As a Seis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper Total
and Bonus</source>
        <translation>Total y bono
superiores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Roll/Score button</source>
        <translation>Botón Tirar/Anotar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score boxes</source>
        <translation>Casillas de puntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower section:
3 of a Kind to Chance</source>
        <translation>Sección inferior:
Trío a Suerte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bonus Pentazo</source>
        <translation>Bono Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Total</source>
        <translation>Total final</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../engine/history_record.h" line="+26"/>
        <source> Game Number</source>
        <translation> N.º de partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Ace</source>
        <translation> As</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Two</source>
        <translation> Dos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Three</source>
        <translation> Tres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Four</source>
        <translation> Cuatro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Five</source>
        <translation> Cinco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Six</source>
        <translation> Seis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Total</source>
        <translation> Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Bonus</source>
        <translation> Bono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 3 of a Kind</source>
        <translation> Trío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 4 of a Kind</source>
        <translation> Póquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Full House</source>
        <translation> Full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Small Straight</source>
        <translation> Escalera corta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Large Straight</source>
        <translation> Escalera larga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Pentazo</source>
        <translation> Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Chance</source>
        <translation> Suerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Bonus Pentazo</source>
        <translation> Bono Pentazo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Game Total</source>
        <translation> Total final</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../engine/game_engine.h" line="+46"/>
        <source>Are you sure you want to quit this game?</source>
        <translation>¿Seguro que quiere abandonar esta partida?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to exit Pentazo?</source>
        <translation>¿Seguro que quiere salir de Pentazo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congratulations! You got a Bonus Pentazo.</source>
        <translation>¡Enhorabuena! Ha conseguido un Bono Pentazo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must choose a category!</source>
        <translation>¡Debe elegir una categoría!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game Over! Game Total of %1.</source>
        <extracomment>The end of a game; %1 is the game&apos;s total.</extracomment>
        <translation>¡Fin de la partida! Total final: %1.</translation>
    </message>
</context>
<context>
    <name>MessageBoxTitle</name>
    <message>
        <location filename="../ui/game/message_boxes.cpp" line="+73"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../ui/game/spoken_text.cpp" line="+21"/>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>joker</source>
        <translation>comodín</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upper total</source>
        <translation>Total superior</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper bonus</source>
        <translation>Bono superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bonus Pentazo</source>
        <translation>Bono Pentazo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2</source>
        <extracomment>A cell of the score sheet: %1 is its row, %2 its number or the word for an empty cell.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die %1: %2</source>
        <extracomment>%1 is the die&apos;s number, 1 to 5; %2 what it shows.</extracomment>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>blank</source>
        <translation>vacío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, held</source>
        <extracomment>%1 is a die as said aloud (&quot;Die 2: five&quot;).</extracomment>
        <translation>%1, retenido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hold die %1</source>
        <extracomment>The hold box under die %1.</extracomment>
        <translation>Retener dado %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hold die %1: %2</source>
        <extracomment>The hold box under die %1, which shows %2.</extracomment>
        <translation>Retener dado %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, not held</source>
        <extracomment>%1 is a die as said aloud (&quot;Die 2: five&quot;).</extracomment>
        <translation>%1, no retenido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rolled %1.</source>
        <extracomment>%1 lists the five dice&apos;s points, as &quot;4, 5, 5, 4, 5&quot;.</extracomment>
        <translation>Tirada: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New game.</source>
        <translation>Nueva partida.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/game/main_window.ui" line="+1215"/>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bonus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bonus Pentazo</source>
        <translation>Bono Pentazo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Game Total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Pentazo Help</source>
        <translation>Ayuda de Pentazo</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../ui/game/about_box.ui" line="+11"/>
        <source>About</source>
        <translation>Acerca de Pentazo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Written by Halvorn</source>
        <translation>Escrito por Halvorn</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Go to Pentazo home page</source>
        <translation>Ir a la página web de Pentazo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version 3.0 - 2018</source>
        <translation>Versión 3.0 - 2018</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../ui/game/rolling_dialog.ui" line="+11"/>
        <source>Rolling...</source>
        <translation>Tirando…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Rolling the dice</source>
        <translation>Tirando los dados</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../ui/game/history_window.ui" line="+11"/>
        <source>Pentazo Game History</source>
        <translation>Historial de partidas de Pentazo</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <location filename="../ui/coach/coach_window.ui" line="+11"/>
        <source>Pentazo Coach</source>
        <translation>Entrenador de Pentazo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Choices, best first</source>
        <translation>Opciones, la mejor primero</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choice</source>
        <translation>Opción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+51"/>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>&amp;This game</source>
        <translation>&amp;Esta partida</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This game&apos;s decisions</source>
        <translation>Decisiones de esta partida</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Decision</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Last game</source>
        <translation>Ú&amp;ltima partida</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This &amp;session</source>
        <translation>Esta &amp;sesión</translation>
    </message>
</context>
<context>
    <name>Turn</name>
    <message>
        <location filename="../engine/game_engine.cpp" line="+14"/>
        <source>Roll #2 of 3</source>
        <translation>Tirada 2 de 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll #3 of 3</source>
        <translation>Tirada 3 de 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Category</source>
        <translation>Elija categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll #1 of 3</source>
        <translation>Tirada 1 de 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Roll</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score</source>
        <translation>Anotar</translation>
    </message>
</context>
<context>
    <name>ZeroPrompt</name>
    <message>
        <location filename="../engine/category.cpp" line="-26"/>
        <source>Aces</source>
        <translation>ases</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Twos</source>
        <translation>doses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threes</source>
        <translation>treses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fours</source>
        <translation>cuatros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fives</source>
        <translation>cincos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sixes</source>
        <translation>seises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3 of a Kinds</source>
        <translation>trío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4 of a Kinds</source>
        <translation>póquer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Houses</source>
        <translation>full</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Small Straights</source>
        <translation>escalera corta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Straights</source>
        <translation>escalera larga</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pentazos</source>
        <translation>Pentazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chances</source>
        <translation>suerte</translation>
    </message>
    <message>
        <location filename="../engine/category.h" line="+81"/>
        <source>Sorry! There are no %1. Would you like to give this category a 0?</source>
        <extracomment>Asked when the dice do not fit the chosen category. %1 is what the dice have none of: one of the plurals in this group.</extracomment>
        <translation>¡Lo siento! No hay %1. ¿Quiere dar un 0 a esta categoría?</translation>
    </message>
</context>
<context>
    <name>pentazo::HelpWindow</name>
    <message>
        <location filename="../ui/desktop/help_viewer.cpp" line="+88"/>
        <location line="+8"/>
        <source>Pentazo Help</source>
        <translation>Ayuda de Pentazo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find in the page</source>
        <translation>Buscar en la página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Not found in the page</source>
        <translation>No se encuentra en la página</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm1</name>
    <message numerus="yes">
        <location filename="../ui/game/main_window.cpp" line="+244"/>
        <source>Scores %n</source>
        <comment>what the dice on the table would score in this category</comment>
        <translation>
            <numerusform>Vale %n punto</numerusform>
            <numerusform>Vale %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There was a problem opening Pentazo Help! The file may be missing.</source>
        <translation>¡Hubo un problema al abrir la ayuda de Pentazo! Puede que falte el archivo.</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm4</name>
    <message>
        <location filename="../ui/game/history_window.cpp" line="+53"/>
        <source>Game history</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game %1</source>
        <translation>Partida %1</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm5</name>
    <message>
        <location filename="../ui/coach/coach_window.cpp" line="+240"/>
        <source>Average: the final score on average if every later decision is the best. Cost: how far below the best. &lt;a href=&quot;#%1&quot;&gt;What the figures mean (F1)&lt;/a&gt;</source>
        <translation>Media: la puntuación final media si cada decisión posterior es la mejor. Coste: cuánto queda por debajo de la mejor. &lt;a href=&quot;#%1&quot;&gt;Qué significan las cifras (F1)&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Average: the final score on average if every later decision is the best. Cost: how far below the best. F1 opens the help on the coach.</source>
        <translation>Media: la puntuación final media si cada decisión posterior es la mejor. Coste: cuánto queda por debajo de la mejor. F1 abre la ayuda sobre el entrenador.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What you can do now: the dice to hold before a roll, or the category to score.</source>
        <translation>Lo que puede hacer ahora: los dados que retener antes de una tirada, o la categoría que anotar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The final score the game ends with on average after this choice, if every later decision is the best one.</source>
        <translation>La puntuación final con la que acaba la partida de media tras esta opción, si cada decisión posterior es la mejor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How far this choice&apos;s average falls below the best choice&apos;s: what it costs on average.</source>
        <translation>Cuánto queda la media de esta opción por debajo de la de la mejor: lo que cuesta de media.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each hold you rolled with and each category you scored in this game.</source>
        <translation>Cada retención con la que tiró y cada categoría que anotó en esta partida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the decision cost: how far its average fell below the best choice&apos;s.</source>
        <translation>Lo que costó la decisión: cuánto quedó su media por debajo de la de la mejor opción.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How the game ends if every decision from here is the best one: half the games end at the median or above, half at it or below.</source>
        <translation>Cómo acaba la partida si cada decisión desde aquí es la mejor: la mitad de las partidas acaba en la mediana o por encima, la otra mitad en ella o por debajo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The costs of this game&apos;s decisions added up, and their mean over the decisions that had a choice.</source>
        <translation>Los costes de las decisiones de esta partida sumados, y su media sobre las decisiones en las que había elección.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>There was a problem opening Pentazo Help! The file may be missing.</source>
        <translation>¡Hubo un problema al abrir la ayuda de Pentazo! Puede que falte el archivo.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The coach could not get ready: %1</source>
        <translation>El entrenador no pudo prepararse: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The coach&apos;s table file could not be used (%1). The coach is getting ready: it is working out the best play for every score sheet, which takes a few seconds. Play on meanwhile: your decisions are judged as soon as it is ready.</source>
        <translation>No se pudo usar el archivo de tabla del entrenador (%1). El entrenador se está preparando: calcula el mejor juego para cada hoja de puntuación, lo que lleva unos segundos. Siga jugando mientras tanto: sus decisiones se valorarán en cuanto esté listo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The coach is getting ready: it is working out the best play for every score sheet, which takes a few seconds. Play on meanwhile: your decisions are judged as soon as it is ready.</source>
        <translation>El entrenador se está preparando: calcula el mejor juego para cada hoja de puntuación, lo que lleva unos segundos. Siga jugando mientras tanto: sus decisiones se valorarán en cuanto esté listo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The coach could not work out this moment: %1. It tries again at your next action.</source>
        <translation>El entrenador no pudo calcular este momento: %1. Lo intentará de nuevo en su próxima acción.</translation>
    </message>
</context>
</TS>

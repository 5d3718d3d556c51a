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
        <location filename="../ui/desktop/help_viewer.cpp" line="+68"/>
        <location line="+8"/>
        <source>Pentazo Help</source>
        <translation>Ayuda de Pentazo</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm1</name>
    <message>
        <location filename="../ui/game/main_window.cpp" line="+234"/>
        <source>There was a problem opening Pentazo Help! The file may be missing.</source>
        <translation>¡Hubo un problema al abrir la ayuda de Pentazo! Puede que falte el archivo.</translation>
    </message>
</context>
<context>
    <name>pentazo::TForm4</name>
    <message>
        <location filename="../ui/game/history_window.cpp" line="+50"/>
        <source>Game history</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game %1</source>
        <translation>Partida %1</translation>
    </message>
</context>
</TS>

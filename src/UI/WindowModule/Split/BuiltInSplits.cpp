/*
 * Supplies window layouts as XML text held in the program, so they are available without reading a
 * file. Two independent functions each return a complete WndSplit document; they share no state
 * and can be called in any order. The first holds the general layouts from 1 to 64 windows, each
 * with its own count, and five MainSplit sections. Three of those sections have count 3 and differ
 * in arrangement, so the section name is needed to tell them apart. The second holds one
 * nine-window layout. Nothing here parses or checks the text, so an edit must keep the numbers
 * consistent by hand.
 */
#include "WindowModule/Split/BuiltInSplits.h"

namespace WindowModule {

// Every Split lists all of its cells, as WndSplit.xml does, so that one reader serves both.

const char* BuiltInSplitText()
{
    // Cells are numbered row by row from 0, so id = y * col + x. Bounds are in cells, with x2 and
    // y2 one past the last. combine is the id of the window's top-left cell, y1 * col + x1; that
    // cell alone is enabled, and the cells it covers repeat its combine and bounds. count equals
    // the number of enabled cells. In the six-window layout, id 16 is 2 * 6 + 4 and spans x 4 to
    // 6, y 2 to 4, covering 17, 22 and 23. The text starts right after the parenthesis because an
    // XML declaration must come first.
    return R"xml(<?xml version="1.0" encoding="UTF-8"?>
<WndSplit>
	<NormalSplit>
		<Split row="6" col="6" count="1">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="2" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="3" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="4" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="5" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="7" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="8" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="9" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="10" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="11" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="12" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="13" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="14" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="15" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="16" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="17" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="18" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="19" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="20" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="21" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="22" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="23" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="24" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="25" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="26" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="27" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="28" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="29" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="30" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="31" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="32" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="33" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="34" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
			<Wnd id="35" enable="false" combine="0" x1="0" y1="0" x2="6" y2="6"/>
		</Split>
		<Split row="6" col="6" count="4">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="2" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="4" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="5" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="7" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="8" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="9" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="10" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="11" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="12" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="13" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="14" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="15" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="16" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="17" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="18" enable="true" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="19" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="20" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="21" enable="true" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="22" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="23" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="24" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="25" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="26" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="27" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="28" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="29" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="30" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="31" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="32" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="33" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="34" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="35" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
		</Split>
		<Split row="6" col="6" count="6">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="2" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="3" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="4" enable="true" combine="4" x1="4" y1="0" x2="6" y2="2"/>
			<Wnd id="5" enable="false" combine="4" x1="4" y1="0" x2="6" y2="2"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="7" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="8" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="9" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="10" enable="false" combine="4" x1="4" y1="0" x2="6" y2="2"/>
			<Wnd id="11" enable="false" combine="4" x1="4" y1="0" x2="6" y2="2"/>
			<Wnd id="12" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="13" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="14" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="15" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="16" enable="true" combine="16" x1="4" y1="2" x2="6" y2="4"/>
			<Wnd id="17" enable="false" combine="16" x1="4" y1="2" x2="6" y2="4"/>
			<Wnd id="18" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="19" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="20" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="21" enable="false" combine="0" x1="0" y1="0" x2="4" y2="4"/>
			<Wnd id="22" enable="false" combine="16" x1="4" y1="2" x2="6" y2="4"/>
			<Wnd id="23" enable="false" combine="16" x1="4" y1="2" x2="6" y2="4"/>
			<Wnd id="24" enable="true" combine="24" x1="0" y1="4" x2="2" y2="6"/>
			<Wnd id="25" enable="false" combine="24" x1="0" y1="4" x2="2" y2="6"/>
			<Wnd id="26" enable="true" combine="26" x1="2" y1="4" x2="4" y2="6"/>
			<Wnd id="27" enable="false" combine="26" x1="2" y1="4" x2="4" y2="6"/>
			<Wnd id="28" enable="true" combine="28" x1="4" y1="4" x2="6" y2="6"/>
			<Wnd id="29" enable="false" combine="28" x1="4" y1="4" x2="6" y2="6"/>
			<Wnd id="30" enable="false" combine="24" x1="0" y1="4" x2="2" y2="6"/>
			<Wnd id="31" enable="false" combine="24" x1="0" y1="4" x2="2" y2="6"/>
			<Wnd id="32" enable="false" combine="26" x1="2" y1="4" x2="4" y2="6"/>
			<Wnd id="33" enable="false" combine="26" x1="2" y1="4" x2="4" y2="6"/>
			<Wnd id="34" enable="false" combine="28" x1="4" y1="4" x2="6" y2="6"/>
			<Wnd id="35" enable="false" combine="28" x1="4" y1="4" x2="6" y2="6"/>
		</Split>
		<Split row="4" col="4" count="8">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="2" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="4" y2="1"/>
			<Wnd id="4" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="5" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="7" enable="true" combine="7" x1="3" y1="1" x2="4" y2="2"/>
			<Wnd id="8" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="9" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="10" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="11" enable="true" combine="11" x1="3" y1="2" x2="4" y2="3"/>
			<Wnd id="12" enable="true" combine="12" x1="0" y1="3" x2="1" y2="4"/>
			<Wnd id="13" enable="true" combine="13" x1="1" y1="3" x2="2" y2="4"/>
			<Wnd id="14" enable="true" combine="14" x1="2" y1="3" x2="3" y2="4"/>
			<Wnd id="15" enable="true" combine="15" x1="3" y1="3" x2="4" y2="4"/>
		</Split>
		<Split row="6" col="6" count="9">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="2" y2="2"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="2" y2="2"/>
			<Wnd id="2" enable="true" combine="2" x1="2" y1="0" x2="4" y2="2"/>
			<Wnd id="3" enable="false" combine="2" x1="2" y1="0" x2="4" y2="2"/>
			<Wnd id="4" enable="true" combine="4" x1="4" y1="0" x2="6" y2="2"/>
			<Wnd id="5" enable="false" combine="4" x1="4" y1="0" x2="6" y2="2"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="2" y2="2"/>
			<Wnd id="7" enable="false" combine="0" x1="0" y1="0" x2="2" y2="2"/>
			<Wnd id="8" enable="false" combine="2" x1="2" y1="0" x2="4" y2="2"/>
			<Wnd id="9" enable="false" combine="2" x1="2" y1="0" x2="4" y2="2"/>
			<Wnd id="10" enable="false" combine="4" x1="4" y1="0" x2="6" y2="2"/>
			<Wnd id="11" enable="false" combine="4" x1="4" y1="0" x2="6" y2="2"/>
			<Wnd id="12" enable="true" combine="12" x1="0" y1="2" x2="2" y2="4"/>
			<Wnd id="13" enable="false" combine="12" x1="0" y1="2" x2="2" y2="4"/>
			<Wnd id="14" enable="true" combine="14" x1="2" y1="2" x2="4" y2="4"/>
			<Wnd id="15" enable="false" combine="14" x1="2" y1="2" x2="4" y2="4"/>
			<Wnd id="16" enable="true" combine="16" x1="4" y1="2" x2="6" y2="4"/>
			<Wnd id="17" enable="false" combine="16" x1="4" y1="2" x2="6" y2="4"/>
			<Wnd id="18" enable="false" combine="12" x1="0" y1="2" x2="2" y2="4"/>
			<Wnd id="19" enable="false" combine="12" x1="0" y1="2" x2="2" y2="4"/>
			<Wnd id="20" enable="false" combine="14" x1="2" y1="2" x2="4" y2="4"/>
			<Wnd id="21" enable="false" combine="14" x1="2" y1="2" x2="4" y2="4"/>
			<Wnd id="22" enable="false" combine="16" x1="4" y1="2" x2="6" y2="4"/>
			<Wnd id="23" enable="false" combine="16" x1="4" y1="2" x2="6" y2="4"/>
			<Wnd id="24" enable="true" combine="24" x1="0" y1="4" x2="2" y2="6"/>
			<Wnd id="25" enable="false" combine="24" x1="0" y1="4" x2="2" y2="6"/>
			<Wnd id="26" enable="true" combine="26" x1="2" y1="4" x2="4" y2="6"/>
			<Wnd id="27" enable="false" combine="26" x1="2" y1="4" x2="4" y2="6"/>
			<Wnd id="28" enable="true" combine="28" x1="4" y1="4" x2="6" y2="6"/>
			<Wnd id="29" enable="false" combine="28" x1="4" y1="4" x2="6" y2="6"/>
			<Wnd id="30" enable="false" combine="24" x1="0" y1="4" x2="2" y2="6"/>
			<Wnd id="31" enable="false" combine="24" x1="0" y1="4" x2="2" y2="6"/>
			<Wnd id="32" enable="false" combine="26" x1="2" y1="4" x2="4" y2="6"/>
			<Wnd id="33" enable="false" combine="26" x1="2" y1="4" x2="4" y2="6"/>
			<Wnd id="34" enable="false" combine="28" x1="4" y1="4" x2="6" y2="6"/>
			<Wnd id="35" enable="false" combine="28" x1="4" y1="4" x2="6" y2="6"/>
		</Split>
		<Split row="4" col="4" count="13">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="1" y2="1"/>
			<Wnd id="1" enable="true" combine="1" x1="1" y1="0" x2="2" y2="1"/>
			<Wnd id="2" enable="true" combine="2" x1="2" y1="0" x2="3" y2="1"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="4" y2="1"/>
			<Wnd id="4" enable="true" combine="4" x1="0" y1="1" x2="1" y2="2"/>
			<Wnd id="5" enable="true" combine="5" x1="1" y1="1" x2="3" y2="3"/>
			<Wnd id="6" enable="false" combine="5" x1="1" y1="1" x2="3" y2="3"/>
			<Wnd id="7" enable="true" combine="7" x1="3" y1="1" x2="4" y2="2"/>
			<Wnd id="8" enable="true" combine="8" x1="0" y1="2" x2="1" y2="3"/>
			<Wnd id="9" enable="false" combine="5" x1="1" y1="1" x2="3" y2="3"/>
			<Wnd id="10" enable="false" combine="5" x1="1" y1="1" x2="3" y2="3"/>
			<Wnd id="11" enable="true" combine="11" x1="3" y1="2" x2="4" y2="3"/>
			<Wnd id="12" enable="true" combine="12" x1="0" y1="3" x2="1" y2="4"/>
			<Wnd id="13" enable="true" combine="13" x1="1" y1="3" x2="2" y2="4"/>
			<Wnd id="14" enable="true" combine="14" x1="2" y1="3" x2="3" y2="4"/>
			<Wnd id="15" enable="true" combine="15" x1="3" y1="3" x2="4" y2="4"/>
		</Split>
		<Split row="4" col="4" count="16">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="1" y2="1"/>
			<Wnd id="1" enable="true" combine="1" x1="1" y1="0" x2="2" y2="1"/>
			<Wnd id="2" enable="true" combine="2" x1="2" y1="0" x2="3" y2="1"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="4" y2="1"/>
			<Wnd id="4" enable="true" combine="4" x1="0" y1="1" x2="1" y2="2"/>
			<Wnd id="5" enable="true" combine="5" x1="1" y1="1" x2="2" y2="2"/>
			<Wnd id="6" enable="true" combine="6" x1="2" y1="1" x2="3" y2="2"/>
			<Wnd id="7" enable="true" combine="7" x1="3" y1="1" x2="4" y2="2"/>
			<Wnd id="8" enable="true" combine="8" x1="0" y1="2" x2="1" y2="3"/>
			<Wnd id="9" enable="true" combine="9" x1="1" y1="2" x2="2" y2="3"/>
			<Wnd id="10" enable="true" combine="10" x1="2" y1="2" x2="3" y2="3"/>
			<Wnd id="11" enable="true" combine="11" x1="3" y1="2" x2="4" y2="3"/>
			<Wnd id="12" enable="true" combine="12" x1="0" y1="3" x2="1" y2="4"/>
			<Wnd id="13" enable="true" combine="13" x1="1" y1="3" x2="2" y2="4"/>
			<Wnd id="14" enable="true" combine="14" x1="2" y1="3" x2="3" y2="4"/>
			<Wnd id="15" enable="true" combine="15" x1="3" y1="3" x2="4" y2="4"/>
		</Split>
		<Split row="6" col="6" count="20">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="2" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="4" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="5" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="7" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="8" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="9" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="10" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="11" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="12" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="13" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="14" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="15" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="16" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="17" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="18" enable="true" combine="18" x1="0" y1="3" x2="1" y2="4"/>
			<Wnd id="19" enable="true" combine="19" x1="1" y1="3" x2="2" y2="4"/>
			<Wnd id="20" enable="true" combine="20" x1="2" y1="3" x2="3" y2="4"/>
			<Wnd id="21" enable="true" combine="21" x1="3" y1="3" x2="4" y2="4"/>
			<Wnd id="22" enable="true" combine="22" x1="4" y1="3" x2="5" y2="4"/>
			<Wnd id="23" enable="true" combine="23" x1="5" y1="3" x2="6" y2="4"/>
			<Wnd id="24" enable="true" combine="24" x1="0" y1="4" x2="1" y2="5"/>
			<Wnd id="25" enable="true" combine="25" x1="1" y1="4" x2="2" y2="5"/>
			<Wnd id="26" enable="true" combine="26" x1="2" y1="4" x2="3" y2="5"/>
			<Wnd id="27" enable="true" combine="27" x1="3" y1="4" x2="4" y2="5"/>
			<Wnd id="28" enable="true" combine="28" x1="4" y1="4" x2="5" y2="5"/>
			<Wnd id="29" enable="true" combine="29" x1="5" y1="4" x2="6" y2="5"/>
			<Wnd id="30" enable="true" combine="30" x1="0" y1="5" x2="1" y2="6"/>
			<Wnd id="31" enable="true" combine="31" x1="1" y1="5" x2="2" y2="6"/>
			<Wnd id="32" enable="true" combine="32" x1="2" y1="5" x2="3" y2="6"/>
			<Wnd id="33" enable="true" combine="33" x1="3" y1="5" x2="4" y2="6"/>
			<Wnd id="34" enable="true" combine="34" x1="4" y1="5" x2="5" y2="6"/>
			<Wnd id="35" enable="true" combine="35" x1="5" y1="5" x2="6" y2="6"/>
		</Split>
		<Split row="5" col="5" count="25">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="1" y2="1"/>
			<Wnd id="1" enable="true" combine="1" x1="1" y1="0" x2="2" y2="1"/>
			<Wnd id="2" enable="true" combine="2" x1="2" y1="0" x2="3" y2="1"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="4" y2="1"/>
			<Wnd id="4" enable="true" combine="4" x1="4" y1="0" x2="5" y2="1"/>
			<Wnd id="5" enable="true" combine="5" x1="0" y1="1" x2="1" y2="2"/>
			<Wnd id="6" enable="true" combine="6" x1="1" y1="1" x2="2" y2="2"/>
			<Wnd id="7" enable="true" combine="7" x1="2" y1="1" x2="3" y2="2"/>
			<Wnd id="8" enable="true" combine="8" x1="3" y1="1" x2="4" y2="2"/>
			<Wnd id="9" enable="true" combine="9" x1="4" y1="1" x2="5" y2="2"/>
			<Wnd id="10" enable="true" combine="10" x1="0" y1="2" x2="1" y2="3"/>
			<Wnd id="11" enable="true" combine="11" x1="1" y1="2" x2="2" y2="3"/>
			<Wnd id="12" enable="true" combine="12" x1="2" y1="2" x2="3" y2="3"/>
			<Wnd id="13" enable="true" combine="13" x1="3" y1="2" x2="4" y2="3"/>
			<Wnd id="14" enable="true" combine="14" x1="4" y1="2" x2="5" y2="3"/>
			<Wnd id="15" enable="true" combine="15" x1="0" y1="3" x2="1" y2="4"/>
			<Wnd id="16" enable="true" combine="16" x1="1" y1="3" x2="2" y2="4"/>
			<Wnd id="17" enable="true" combine="17" x1="2" y1="3" x2="3" y2="4"/>
			<Wnd id="18" enable="true" combine="18" x1="3" y1="3" x2="4" y2="4"/>
			<Wnd id="19" enable="true" combine="19" x1="4" y1="3" x2="5" y2="4"/>
			<Wnd id="20" enable="true" combine="20" x1="0" y1="4" x2="1" y2="5"/>
			<Wnd id="21" enable="true" combine="21" x1="1" y1="4" x2="2" y2="5"/>
			<Wnd id="22" enable="true" combine="22" x1="2" y1="4" x2="3" y2="5"/>
			<Wnd id="23" enable="true" combine="23" x1="3" y1="4" x2="4" y2="5"/>
			<Wnd id="24" enable="true" combine="24" x1="4" y1="4" x2="5" y2="5"/>
		</Split>
		<Split row="6" col="6" count="36">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="1" y2="1"/>
			<Wnd id="1" enable="true" combine="1" x1="1" y1="0" x2="2" y2="1"/>
			<Wnd id="2" enable="true" combine="2" x1="2" y1="0" x2="3" y2="1"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="4" y2="1"/>
			<Wnd id="4" enable="true" combine="4" x1="4" y1="0" x2="5" y2="1"/>
			<Wnd id="5" enable="true" combine="5" x1="5" y1="0" x2="6" y2="1"/>
			<Wnd id="6" enable="true" combine="6" x1="0" y1="1" x2="1" y2="2"/>
			<Wnd id="7" enable="true" combine="7" x1="1" y1="1" x2="2" y2="2"/>
			<Wnd id="8" enable="true" combine="8" x1="2" y1="1" x2="3" y2="2"/>
			<Wnd id="9" enable="true" combine="9" x1="3" y1="1" x2="4" y2="2"/>
			<Wnd id="10" enable="true" combine="10" x1="4" y1="1" x2="5" y2="2"/>
			<Wnd id="11" enable="true" combine="11" x1="5" y1="1" x2="6" y2="2"/>
			<Wnd id="12" enable="true" combine="12" x1="0" y1="2" x2="1" y2="3"/>
			<Wnd id="13" enable="true" combine="13" x1="1" y1="2" x2="2" y2="3"/>
			<Wnd id="14" enable="true" combine="14" x1="2" y1="2" x2="3" y2="3"/>
			<Wnd id="15" enable="true" combine="15" x1="3" y1="2" x2="4" y2="3"/>
			<Wnd id="16" enable="true" combine="16" x1="4" y1="2" x2="5" y2="3"/>
			<Wnd id="17" enable="true" combine="17" x1="5" y1="2" x2="6" y2="3"/>
			<Wnd id="18" enable="true" combine="18" x1="0" y1="3" x2="1" y2="4"/>
			<Wnd id="19" enable="true" combine="19" x1="1" y1="3" x2="2" y2="4"/>
			<Wnd id="20" enable="true" combine="20" x1="2" y1="3" x2="3" y2="4"/>
			<Wnd id="21" enable="true" combine="21" x1="3" y1="3" x2="4" y2="4"/>
			<Wnd id="22" enable="true" combine="22" x1="4" y1="3" x2="5" y2="4"/>
			<Wnd id="23" enable="true" combine="23" x1="5" y1="3" x2="6" y2="4"/>
			<Wnd id="24" enable="true" combine="24" x1="0" y1="4" x2="1" y2="5"/>
			<Wnd id="25" enable="true" combine="25" x1="1" y1="4" x2="2" y2="5"/>
			<Wnd id="26" enable="true" combine="26" x1="2" y1="4" x2="3" y2="5"/>
			<Wnd id="27" enable="true" combine="27" x1="3" y1="4" x2="4" y2="5"/>
			<Wnd id="28" enable="true" combine="28" x1="4" y1="4" x2="5" y2="5"/>
			<Wnd id="29" enable="true" combine="29" x1="5" y1="4" x2="6" y2="5"/>
			<Wnd id="30" enable="true" combine="30" x1="0" y1="5" x2="1" y2="6"/>
			<Wnd id="31" enable="true" combine="31" x1="1" y1="5" x2="2" y2="6"/>
			<Wnd id="32" enable="true" combine="32" x1="2" y1="5" x2="3" y2="6"/>
			<Wnd id="33" enable="true" combine="33" x1="3" y1="5" x2="4" y2="6"/>
			<Wnd id="34" enable="true" combine="34" x1="4" y1="5" x2="5" y2="6"/>
			<Wnd id="35" enable="true" combine="35" x1="5" y1="5" x2="6" y2="6"/>
		</Split>
		<Split row="8" col="8" count="64">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="1" y2="1"/>
			<Wnd id="1" enable="true" combine="1" x1="1" y1="0" x2="2" y2="1"/>
			<Wnd id="2" enable="true" combine="2" x1="2" y1="0" x2="3" y2="1"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="4" y2="1"/>
			<Wnd id="4" enable="true" combine="4" x1="4" y1="0" x2="5" y2="1"/>
			<Wnd id="5" enable="true" combine="5" x1="5" y1="0" x2="6" y2="1"/>
			<Wnd id="6" enable="true" combine="6" x1="6" y1="0" x2="7" y2="1"/>
			<Wnd id="7" enable="true" combine="7" x1="7" y1="0" x2="8" y2="1"/>
			<Wnd id="8" enable="true" combine="8" x1="0" y1="1" x2="1" y2="2"/>
			<Wnd id="9" enable="true" combine="9" x1="1" y1="1" x2="2" y2="2"/>
			<Wnd id="10" enable="true" combine="10" x1="2" y1="1" x2="3" y2="2"/>
			<Wnd id="11" enable="true" combine="11" x1="3" y1="1" x2="4" y2="2"/>
			<Wnd id="12" enable="true" combine="12" x1="4" y1="1" x2="5" y2="2"/>
			<Wnd id="13" enable="true" combine="13" x1="5" y1="1" x2="6" y2="2"/>
			<Wnd id="14" enable="true" combine="14" x1="6" y1="1" x2="7" y2="2"/>
			<Wnd id="15" enable="true" combine="15" x1="7" y1="1" x2="8" y2="2"/>
			<Wnd id="16" enable="true" combine="16" x1="0" y1="2" x2="1" y2="3"/>
			<Wnd id="17" enable="true" combine="17" x1="1" y1="2" x2="2" y2="3"/>
			<Wnd id="18" enable="true" combine="18" x1="2" y1="2" x2="3" y2="3"/>
			<Wnd id="19" enable="true" combine="19" x1="3" y1="2" x2="4" y2="3"/>
			<Wnd id="20" enable="true" combine="20" x1="4" y1="2" x2="5" y2="3"/>
			<Wnd id="21" enable="true" combine="21" x1="5" y1="2" x2="6" y2="3"/>
			<Wnd id="22" enable="true" combine="22" x1="6" y1="2" x2="7" y2="3"/>
			<Wnd id="23" enable="true" combine="23" x1="7" y1="2" x2="8" y2="3"/>
			<Wnd id="24" enable="true" combine="24" x1="0" y1="3" x2="1" y2="4"/>
			<Wnd id="25" enable="true" combine="25" x1="1" y1="3" x2="2" y2="4"/>
			<Wnd id="26" enable="true" combine="26" x1="2" y1="3" x2="3" y2="4"/>
			<Wnd id="27" enable="true" combine="27" x1="3" y1="3" x2="4" y2="4"/>
			<Wnd id="28" enable="true" combine="28" x1="4" y1="3" x2="5" y2="4"/>
			<Wnd id="29" enable="true" combine="29" x1="5" y1="3" x2="6" y2="4"/>
			<Wnd id="30" enable="true" combine="30" x1="6" y1="3" x2="7" y2="4"/>
			<Wnd id="31" enable="true" combine="31" x1="7" y1="3" x2="8" y2="4"/>
			<Wnd id="32" enable="true" combine="32" x1="0" y1="4" x2="1" y2="5"/>
			<Wnd id="33" enable="true" combine="33" x1="1" y1="4" x2="2" y2="5"/>
			<Wnd id="34" enable="true" combine="34" x1="2" y1="4" x2="3" y2="5"/>
			<Wnd id="35" enable="true" combine="35" x1="3" y1="4" x2="4" y2="5"/>
			<Wnd id="36" enable="true" combine="36" x1="4" y1="4" x2="5" y2="5"/>
			<Wnd id="37" enable="true" combine="37" x1="5" y1="4" x2="6" y2="5"/>
			<Wnd id="38" enable="true" combine="38" x1="6" y1="4" x2="7" y2="5"/>
			<Wnd id="39" enable="true" combine="39" x1="7" y1="4" x2="8" y2="5"/>
			<Wnd id="40" enable="true" combine="40" x1="0" y1="5" x2="1" y2="6"/>
			<Wnd id="41" enable="true" combine="41" x1="1" y1="5" x2="2" y2="6"/>
			<Wnd id="42" enable="true" combine="42" x1="2" y1="5" x2="3" y2="6"/>
			<Wnd id="43" enable="true" combine="43" x1="3" y1="5" x2="4" y2="6"/>
			<Wnd id="44" enable="true" combine="44" x1="4" y1="5" x2="5" y2="6"/>
			<Wnd id="45" enable="true" combine="45" x1="5" y1="5" x2="6" y2="6"/>
			<Wnd id="46" enable="true" combine="46" x1="6" y1="5" x2="7" y2="6"/>
			<Wnd id="47" enable="true" combine="47" x1="7" y1="5" x2="8" y2="6"/>
			<Wnd id="48" enable="true" combine="48" x1="0" y1="6" x2="1" y2="7"/>
			<Wnd id="49" enable="true" combine="49" x1="1" y1="6" x2="2" y2="7"/>
			<Wnd id="50" enable="true" combine="50" x1="2" y1="6" x2="3" y2="7"/>
			<Wnd id="51" enable="true" combine="51" x1="3" y1="6" x2="4" y2="7"/>
			<Wnd id="52" enable="true" combine="52" x1="4" y1="6" x2="5" y2="7"/>
			<Wnd id="53" enable="true" combine="53" x1="5" y1="6" x2="6" y2="7"/>
			<Wnd id="54" enable="true" combine="54" x1="6" y1="6" x2="7" y2="7"/>
			<Wnd id="55" enable="true" combine="55" x1="7" y1="6" x2="8" y2="7"/>
			<Wnd id="56" enable="true" combine="56" x1="0" y1="7" x2="1" y2="8"/>
			<Wnd id="57" enable="true" combine="57" x1="1" y1="7" x2="2" y2="8"/>
			<Wnd id="58" enable="true" combine="58" x1="2" y1="7" x2="3" y2="8"/>
			<Wnd id="59" enable="true" combine="59" x1="3" y1="7" x2="4" y2="8"/>
			<Wnd id="60" enable="true" combine="60" x1="4" y1="7" x2="5" y2="8"/>
			<Wnd id="61" enable="true" combine="61" x1="5" y1="7" x2="6" y2="8"/>
			<Wnd id="62" enable="true" combine="62" x1="6" y1="7" x2="7" y2="8"/>
			<Wnd id="63" enable="true" combine="63" x1="7" y1="7" x2="8" y2="8"/>
		</Split>
	</NormalSplit>
	<MainSplit_0>
		<Split row="2" col="1" count="2">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="1" y2="1"/>
			<Wnd id="1" enable="true" combine="1" x1="0" y1="1" x2="1" y2="2"/>
		</Split>
	</MainSplit_0>
	<MainSplit_1>
		<Split row="6" col="6" count="3">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="2" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="4" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="5" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="7" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="8" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="9" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="10" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="11" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="12" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="13" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="14" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="15" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="16" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="17" enable="false" combine="3" x1="3" y1="0" x2="6" y2="3"/>
			<Wnd id="18" enable="true" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="19" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="20" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="21" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="22" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="23" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="24" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="25" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="26" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="27" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="28" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="29" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="30" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="31" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="32" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="33" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="34" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="35" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
		</Split>
	</MainSplit_1>
	<MainSplit_2>
		<Split row="6" col="6" count="3">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="2" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="4" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="5" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="7" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="8" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="9" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="10" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="11" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="12" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="13" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="14" enable="false" combine="0" x1="0" y1="0" x2="3" y2="3"/>
			<Wnd id="15" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="16" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="17" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="18" enable="true" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="19" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="20" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="21" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="22" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="23" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="24" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="25" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="26" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="27" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="28" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="29" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="30" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="31" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="32" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="33" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="34" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
			<Wnd id="35" enable="false" combine="3" x1="3" y1="0" x2="6" y2="6"/>
		</Split>
	</MainSplit_2>
	<MainSplit_3>
		<Split row="6" col="6" count="4">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="2" y2="3"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="2" y2="3"/>
			<Wnd id="2" enable="true" combine="2" x1="2" y1="0" x2="4" y2="3"/>
			<Wnd id="3" enable="false" combine="2" x1="2" y1="0" x2="4" y2="3"/>
			<Wnd id="4" enable="true" combine="4" x1="4" y1="0" x2="6" y2="3"/>
			<Wnd id="5" enable="false" combine="4" x1="4" y1="0" x2="6" y2="3"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="2" y2="3"/>
			<Wnd id="7" enable="false" combine="0" x1="0" y1="0" x2="2" y2="3"/>
			<Wnd id="8" enable="false" combine="2" x1="2" y1="0" x2="4" y2="3"/>
			<Wnd id="9" enable="false" combine="2" x1="2" y1="0" x2="4" y2="3"/>
			<Wnd id="10" enable="false" combine="4" x1="4" y1="0" x2="6" y2="3"/>
			<Wnd id="11" enable="false" combine="4" x1="4" y1="0" x2="6" y2="3"/>
			<Wnd id="12" enable="false" combine="0" x1="0" y1="0" x2="2" y2="3"/>
			<Wnd id="13" enable="false" combine="0" x1="0" y1="0" x2="2" y2="3"/>
			<Wnd id="14" enable="false" combine="2" x1="2" y1="0" x2="4" y2="3"/>
			<Wnd id="15" enable="false" combine="2" x1="2" y1="0" x2="4" y2="3"/>
			<Wnd id="16" enable="false" combine="4" x1="4" y1="0" x2="6" y2="3"/>
			<Wnd id="17" enable="false" combine="4" x1="4" y1="0" x2="6" y2="3"/>
			<Wnd id="18" enable="true" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="19" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="20" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="21" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="22" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="23" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="24" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="25" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="26" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="27" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="28" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="29" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="30" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="31" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="32" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="33" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="34" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
			<Wnd id="35" enable="false" combine="18" x1="0" y1="3" x2="6" y2="6"/>
		</Split>
	</MainSplit_3>
	<MainSplit_4>
		<Split row="6" col="6" count="3">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="1" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="2" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="3" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="4" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="5" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="6" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="7" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="8" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="9" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="10" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="11" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="12" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="13" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="14" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="15" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="16" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="17" enable="false" combine="0" x1="0" y1="0" x2="6" y2="3"/>
			<Wnd id="18" enable="true" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="19" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="20" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="21" enable="true" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="22" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="23" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="24" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="25" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="26" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="27" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="28" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="29" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="30" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="31" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="32" enable="false" combine="18" x1="0" y1="3" x2="3" y2="6"/>
			<Wnd id="33" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="34" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
			<Wnd id="35" enable="false" combine="21" x1="3" y1="3" x2="6" y2="6"/>
		</Split>
	</MainSplit_4>
</WndSplit>
)xml";
}

// Returns a document with one layout of nine windows on 3 rows and 4 columns. NormalSplit also has
// a layout with count 9, made of equal windows, so the count does not tell the two apart; the
// VisualTrackSplit element does. As with BuiltInSplitText, the pointer refers to a string literal:
// it stays valid for the whole run, and a caller must neither free it nor write through it.
const char* VisualTrackSplitText()
{
    // One window of 2 by 2 cells takes the top middle, with single-cell windows to its left, to
    // its right and along the bottom row. It starts at x 1, y 0, so its combine is 0 * 4 + 1 = 1,
    // and ids 2, 5 and 6 are covered by it and disabled. That leaves 12 - 3 = 9 enabled cells,
    // which is the count. Resizing a window means changing the entry of each cell it gains or
    // loses, and count if the number of windows changes. The raw literal lets the XML keep its
    // plain quotes and ends at the closing xml delimiter.
    return R"xml(<?xml version="1.0" encoding="UTF-8"?>
<WndSplit>
	<VisualTrackSplit>
		<Split row="3" col="4" count="9">
			<Wnd id="0" enable="true" combine="0" x1="0" y1="0" x2="1" y2="1"/>
			<Wnd id="1" enable="true" combine="1" x1="1" y1="0" x2="3" y2="2"/>
			<Wnd id="2" enable="false" combine="1" x1="1" y1="0" x2="3" y2="2"/>
			<Wnd id="3" enable="true" combine="3" x1="3" y1="0" x2="4" y2="1"/>
			<Wnd id="4" enable="true" combine="4" x1="0" y1="1" x2="1" y2="2"/>
			<Wnd id="5" enable="false" combine="1" x1="1" y1="0" x2="3" y2="2"/>
			<Wnd id="6" enable="false" combine="1" x1="1" y1="0" x2="3" y2="2"/>
			<Wnd id="7" enable="true" combine="7" x1="3" y1="1" x2="4" y2="2"/>
			<Wnd id="8" enable="true" combine="8" x1="0" y1="2" x2="1" y2="3"/>
			<Wnd id="9" enable="true" combine="9" x1="1" y1="2" x2="2" y2="3"/>
			<Wnd id="10" enable="true" combine="10" x1="2" y1="2" x2="3" y2="3"/>
			<Wnd id="11" enable="true" combine="11" x1="3" y1="2" x2="4" y2="3"/>
		</Split>
	</VisualTrackSplit>
</WndSplit>
)xml";
}

} // namespace WindowModule

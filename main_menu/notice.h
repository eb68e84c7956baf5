// The publisher's notice docmenu shows once at start.
#pragma once

// Shows the notice box until a key is pressed, then deletes it.
void show_notice();

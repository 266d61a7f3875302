#pragma once
// Runs what the manual thread pool and the UI queue hold, in turns, until neither has
// anything left: a page fetched on the pool and reported through the UI queue has then
// arrived.

void SettlePoolAndUiQueue();

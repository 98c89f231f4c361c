// Each picture family draws its pictures and hands them to the sink.
#pragma once

#include "canvas.hpp"

void make_jewels(Sink& sink);
void make_shares(Sink& sink);
void make_boxes(Sink& sink);
void make_treasures(Sink& sink);
void make_icons(Sink& sink);
void make_ui(Sink& sink);
void make_backdrops(Sink& sink);
void make_flags(Sink& sink);
void make_particles(Sink& sink);
void make_guides(Sink& sink);

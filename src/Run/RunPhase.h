/*
 * Defines the run's phases with explicit numbers, and their name lookup.
 */
#pragma once

enum class RunPhase { Boot = 0, Phase1 = 1, Phase2 = 2 };

const char* RunPhaseName(RunPhase phase);

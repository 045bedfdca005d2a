#pragma once

#include "ui/tutorial/lesson.h"

/// The scripts of the lessons that are given between runs.
namespace vorthane {

Lesson memoryBoxLesson();
Lesson runeCollectionLesson();
Lesson recipeBookLesson();
Lesson classChoiceLesson();
Lesson freeRewardLesson();

}  // namespace vorthane

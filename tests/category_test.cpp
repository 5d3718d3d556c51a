#include <gtest/gtest.h>
#include "category.h"
TEST(Smoke, Builds) { EXPECT_EQ(pentazo::CategoryTable().size(), 13u); }

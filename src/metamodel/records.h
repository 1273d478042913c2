#pragma once
// All 32 record types of the metamodel, complete: include this where records are compared,
// hashed, printed or walked.
#include "metamodel/annotation_records.h"
#include "metamodel/class_records.h"
#include "metamodel/enum_records.h"
#include "metamodel/expression_path_records.h"
#include "metamodel/expression_records.h"
#include "metamodel/schema_definition.h"
#include "metamodel/slot_definition.h"
#include "metamodel/small_records.h"
#include "metamodel/subset_alias_key_records.h"
#include "metamodel/type_records.h"

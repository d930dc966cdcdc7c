#pragma once
// The demo's databases for its end-to-end tests.

// A demo database made once for all the tests of a suite, under a drive root of
// its own: Suite::prepara fills it after its scripts ran.
#include "demo/ChequeDemo.h"
#include "demo/DemoTribunais.h"
#include "demo/GeradorMesSim.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

// The demo year as VarneoDemo fills it: its month, the cheque and the courts' data.
inline void PreencheAnoDemo(platform::Database &db)
{
    const GeradorMesSim mes;
    GeraMesSim(db, mes);
    PreparaChequeDemo(db);
    PreparaTribunaisDemo(db, mes);
}

template <class Suite>
class BancoDemoUmaVez : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        raiz = new testing_support::TempRoot;
        banco = new testing_support::TempDatabase(schema::Content::WithDemoData);
        Suite::prepara(banco->db());
    }
    static void TearDownTestSuite()
    {
        delete banco;
        delete raiz;
        banco = nullptr;
        raiz = nullptr;
    }

    static inline testing_support::TempRoot *raiz = nullptr;
    static inline testing_support::TempDatabase *banco = nullptr;
};

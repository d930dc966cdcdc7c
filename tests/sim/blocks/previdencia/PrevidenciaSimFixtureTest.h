/*
 * Seeds the registry rows that the pension block tests share, on top of the database and context
 * that EscritorSimTeste provides as t and ctx. GoogleTest builds a new fixture object for each
 * test, so these rows are in place before a derived constructor adds its own source rows. The
 * context starts in the per-governo window, and a test for the older one switches it before
 * calling a writer.
 */
#pragma once
// Pension block fixture: budget units 01/01 (governo 1) and 02/01 (governo 2),
// managing units 10 and 20 with their managers, two persons and a city.
#include "../EscritorSimFixtureTest.h"

class PrevidenciaTeste : public EscritorSimTeste {
protected:
    PrevidenciaTeste()
    {
        ctx.TipoGovernoSim = 4;
        // UNDSIMINDIVIDUAL holds the number of the governo that the unit reports under.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('01', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 2)");
        exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (10, '01', '01')");
        exec("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (20, '02', '01')");
        // Unit 10 has two managers: the earlier term is met first.
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) "
             "VALUES (10, '22222222222', 'Gestor B', '2023-02-01')");
        // Inserted after the later term on purpose: reading in insertion order would meet Gestor B
        // first, ordering by GESINICIO meets Gestor A.
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) "
             "VALUES (10, '11111111111', 'Gestor A', '2023-01-01')");
        exec("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) "
             "VALUES (20, '33333333333', 'Gestor C', '2023-01-01')");
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (6, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) "
             "VALUES (1, 6, 'Fortaleza de Nossa Senhora da Assuncao')");
        t.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, "
                                   "PESCIDADE, PESUF, PESEMAIL, PESTELEFONE) VALUES (10, 'Ana', '10101010101', "
                                   "'Rua A 10', 'Centro', '12345000', '1', 'CE', :E, '(85)3333-44445')"),
                    {{QStringLiteral("E"), QString(100, u'e')}});
        // City '0' has no row in CIDADE and SP none in UNIDADEFEDERATIVA, while person 10 has
        // both.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESEMAIL, PESTELEFONE) VALUES (11, 'Bruno', '11011011011', 'Rua B', 'Sul', '60000000', '0', 'SP', "
             "'b@x', '8599')");
    }

    // Changes the window only. Competencia and Exercicio keep their values, so a test sets them as
    // well.
    void janelaAnterior() { ctx.PorGoverno = false; }
};

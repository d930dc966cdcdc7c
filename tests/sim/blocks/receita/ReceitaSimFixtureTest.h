/*
 * Seeds the rows the revenue tests start from and turns the findings and register tables into
 * values that can be compared whole. Derived fixtures add their rows after the base constructor,
 * run a writer on ctx and t.db(), then call achados or registros. The seeds reach the expected
 * files, so changing a name, number or code here changes texts asserted in the tests.
 */
#pragma once
// Shared fixture of the revenue-document writers' tests: a prefeitura's
// governo 1 with units of governo 1 (02/01) and 2 (03/01), three fund
// sources, revenue natures, a taxpayer and two bank accounts; helpers that
// add receipts, their splits and budget lines, and read the findings and the
// register.
#include "platform/Database.h"
#include "../EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <ostream>

// One row of SIM_ERROS. The defaulted comparison covers every member, so a test that compares
// whole findings also fixes the line number and the empty fields.
struct Achado {
    QString tipo, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2;
    int linha;
    bool operator==(const Achado &) const = default;
};

// Lets GoogleTest print a finding readably when a comparison fails. It sits in the same namespace
// as Achado so that argument-dependent lookup finds it, and is inline because it is defined in a
// header.
inline std::ostream &operator<<(std::ostream &os, const Achado &a)
{
    return os << '{' << a.tipo.toStdString() << ',' << a.tabela.toStdString() << ',' << a.relacao.toStdString() << ','
              << a.campo.toStdString() << ',' << a.erro.toStdString() << ',' << a.ocorrencia1.toStdString() << ','
              << a.ocorrencia2.toStdString() << ',' << a.linha << '}';
}

// One row of SIM_ARQUIVOS with everything as text, counts and totals included, so tests check the
// stored format too, as in "1.394,50".
struct Registro {
    QString codarq, arquivo, nome, bloco, ordem, linhas, somatorio, somaVarneo, totSim, totVarneo, governo;
    bool operator==(const Registro &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const Registro &r)
{
    // Walks pointers to the members to avoid copying the strings. The order follows the
    // declaration, which makes the output easy to match with a braced expected value.
    for (const QString *s : {&r.codarq, &r.arquivo, &r.nome, &r.bloco, &r.ordem, &r.linhas, &r.somatorio,
                             &r.somaVarneo, &r.totSim, &r.totVarneo, &r.governo})
        os << s->toStdString() << '|';
    return os;
}

class ReceitaSimTeste : public EscritorSimTeste {
protected:
    ReceitaSimTeste()
    {
        // Also appears in the extra-budget receipts as the payer's document when the movement has
        // no person or the person has none.
        ctx.CnpjEntidadeSim = QStringLiteral("07111222000133");
        ctx.TipoEnvioSim = QStringLiteral("M");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
             "VALUES ('02', '01', 'Secretaria de Financas', 1)");
        // UNDSIMINDIVIDUAL 2 puts this unit in another governo. Tests use organ 03 to check that
        // its documents are left out.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
             "VALUES ('03', '01', 'Camara', 2)");
        // The three sources differ on purpose: this one alone has an original code, and the third
        // has a ten-digit code where the others have eight.
        exec("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
             "VALUES ('15000000', 'Livres', '1500000001', '1', '500')");
        exec("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULACAO, FONESPECIFICACAO) "
             "VALUES ('16000000', 'Saude', '1', '600')");
        exec("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULACAO, FONESPECIFICACAO) "
             "VALUES ('2540000000', 'Fundeb', '2', '540')");
        exec("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('111250010000001', 'IPTU')");
        exec("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATEVENTOPCASP) VALUES ('111250020000000', 'ITBI', '1')");
        exec("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('172810000000000', 'FPM')");
        // Code 50 is written into receita's INSERT, so this row must keep that key.
        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
             "VALUES (50, '111250010000001', '02', '01')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (10, 'Jose da Silva', 2, '12345678901')");
        exec("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'Banco do Brasil')");
        // Number 321 and digit X are joined and padded to "00321X" in the files; account 12345
        // with digit 6 likewise becomes "0000123456".
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (7, 'Centro', 321, 'X', 1)");
        exec("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (5, 1, 7, '12345', '6')");
        // Bank 999 has no row in BANCO here. Extra-budget receipts paid through this account come
        // out with bank "9999" and no agency or account.
        exec("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (6, 999, 7, '777', '1')");
    }

    void receita(int cod, const char *talao, const char *data, const char *valor, const char *classificacao,
                 const char *orgao = "02", const char *historico = "Receita de IPTU do mes de maio")
    {
        t.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REODATARECEITA, REOVALOR, REOHISTORICO, "
                                   "REOORGAO, REOUNIDADE, REOCLASSIFICACAO, REOORCAMENTORECEITA) "
                                   "VALUES (:C, :T, :D, :V, :H, :O, '01', :N, 50)"),
                    {{"C", cod}, {"T", talao}, {"D", data}, {"V", valor}, {"H", historico}, {"O", orgao},
                     {"N", classificacao}});
    }
    // Adds one source's share of a receipt. The receita argument is the cod given to receita, and
    // cod is the split's own key. Nothing here checks that the shares add up to the receipt's
    // value.
    void fonte(int cod, int receita, const char *fonteRecurso, const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFFONTE, ROFVALOR) "
                                   "VALUES (:C, :R, :F, :V)"),
                    {{"C", cod}, {"R", receita}, {"F", fonteRecurso}, {"V", valor}});
    }
    // Adds a staged budget line under the fixed competence '002023'. The same parameter fills
    // organ and unit, so passing "02" gives a line of 02/02.
    void orcamento(const char *orgao, const char *rubrica, const char *complemento, const char *grupo,
                   const char *especificacao)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, "
                                   "RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_COMPETENCIA) "
                                   "VALUES (:O, :O, :R, :C, :G, :E, '002023')"),
                    {{"O", orgao}, {"R", rubrica}, {"C", complemento}, {"G", grupo}, {"E", especificacao}});
    }

    // Returns every finding recorded so far, without filtering by writer. The severity, "Erro", is
    // read from OCORRENCIA3, so tipo does not come from a column of that name.
    std::vector<Achado> achados()
    {
        std::vector<Achado> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS"));
        q.exec();
        while (q.next())
            r.push_back({q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("CAMPO"), q.text("ERRO"),
                         q.text("OCORRENCIA1"), q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        return r;
    }

    // Sorted by CODARQ so that the expected list does not depend on the order in which files were
    // registered.
    std::vector<Registro> registros()
    {
        std::vector<Registro> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS ORDER BY CODARQ"));
        q.exec();
        while (q.next())
            r.push_back({q.text("CODARQ"), q.text("ARQUIVO"), q.text("NOME"), q.text("BLOCO"), q.text("ORDEM"),
                         q.text("LINHAS"), q.text("SOMATORIO"), q.text("SOMAVARNEO"), q.text("TOTSIM"),
                         q.text("TOTVARNEO"), q.text("GOVERNO")});
        return r;
    }

};


#pragma once
// "Gera 2018": the generator of the layout from 2018 as a profile of the
// e-Contas frame: its data checks a rule table, its builder order a table of
// (condition on exercise and period code, button), its fixed corrections a
// list of statements before and after the balance routines, its clearing a
// rule by exercise; the writer is the frame's writer step.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct ContextoEcontas;

namespace platform {
class Database;
}

// A data check: every row of the statement is one finding. The statement
// names its occurrences O1 and O2 (and TABELA when the row gives it) and may
// use :UG, :DTF (the end date of the period box) and :MENSAL (the monthly
// list's code); filtroUnidade is appended unless the period is "999" and
// semUnidadeNoBalanco is set.
struct VerificacaoEcontas {
    QString sql;
    QString tabela;
    QString relacao;
    QString campo;
    QString erro;
    QString filtroUnidade;
    bool semUnidadeNoBalanco = false;
    int totalProgresso = 0;   // > 0: the progress bar counts the rows against it
};

// The checks of the run by their place: before the creditors' correction,
// the creditors after it, the two registry checks after the clearing, and the
// booking check after the builders.
const std::vector<VerificacaoEcontas> &VerificacoesRegistroGera2018();
const VerificacaoEcontas &VerificacaoCredoresGera2018();
const std::vector<VerificacaoEcontas> &VerificacoesOrcamentoGera2018();
const VerificacaoEcontas &VerificacaoEscrituracaoGera2018();

// One button of an order, with the exercises and period codes it runs for.
struct PassoOrdemEcontas {
    std::function<bool(int exercicio, const QString &periodo)> condicao;
    QString botao;
};
// The builders and balance routines after the responsible persons, the
// balance routines after the debit and credit check.
const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGera2018();
const std::vector<PassoOrdemEcontas> &OrdemSaldosGera2018();
// The buttons a run clicks, in order, for that exercise and period (the 113
// month clicks SalF21 alone).
QStringList BotoesGera2018(int exercicio, const QString &periodo);

// The fixed corrections of REG100 before and after the balance routines.
const QStringList &CorrecoesAntesSaldosGera2018();
const QStringList &CorrecoesAposSaldosGera2018();

// The run ("Gera 2018", Button8Click).
void Gera2018Econtas(ContextoEcontas &ctx, platform::Database &db);

// Registers "Gera 2018" and "OrdCont".
void RegistraGera2018Econtas();

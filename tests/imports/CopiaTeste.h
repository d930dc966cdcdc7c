/*
 * Prepares two temporary databases with one municipality each and runs the budget copy over them,
 * for the tests that build on it. A test adds rows with the free functions, makes a context with
 * contexto(), hands it to importa() and reads the outcome back through conta(), lista() and
 * registro. The context holds a pointer to registro, so it must not outlive the fixture.
 */
#pragma once
// What the budget copy's tests share: the two databases, a few registry rows
// and the progress the window would show.
#include "imports/CopiaOrcamento.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QDir>
#include <gtest/gtest.h>

namespace copia_teste {

using namespace imports;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

inline const QString Sucesso = QStringLiteral("Arquivos do Orçamento Importados com Sucesso! ");

inline void entidade(platform::Database &db, int exercicio, const QString &uf, const QString &cidade)
{
    db.exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTEXERCICIO, ENTUF, ENTTIPO) "
                           "VALUES (1, :NOME, :CIDADE, :EXERCICIO, :UF, 1)"),
            {{QStringLiteral("NOME"), QStringLiteral("PREFEITURA MUNICIPAL DE AÇUDE NOVO")},
             {QStringLiteral("CIDADE"), cidade},
             {QStringLiteral("EXERCICIO"), exercicio},
             {QStringLiteral("UF"), uf}});
}

inline void orgao(platform::Database &db, const QString &codigo, const QString &nome)
{
    db.exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGDATAABERTURA) VALUES (:C, :N, '2019-05-02')"),
            {{QStringLiteral("C"), codigo}, {QStringLiteral("N"), nome}});
}

inline void unidade(platform::Database &db, const QString &unificado, const QString &nome, const QString &abrev = {})
{
    // The unified code is split here: the first two characters are the organ and the rest is the
    // unit, so 0201 gives organ 02 and unit 01. The caller passes just the joined form, and the
    // three columns cannot disagree.
    db.exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, "
                           "UNDABREV, UNDTIPOADM, UNDDATAABERTURA) VALUES (:O, :U, :UN, :N, :A, 1, '2019-05-02')"),
            {{QStringLiteral("O"), unificado.left(2)},
             {QStringLiteral("U"), unificado.mid(2)},
             {QStringLiteral("UN"), unificado},
             {QStringLiteral("N"), nome},
             {QStringLiteral("A"), abrev}});
}

inline int conta(platform::Database &db, const QString &tabela)
{
    // A table name cannot be a bound parameter, so it is written into the SQL text itself.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt();
}

inline QStringList lista(platform::Database &db, const QString &sql)
{
    QStringList r;
    platform::Query q = db.query(sql);
    q.exec();
    // Just the first column is kept; a test that wants several joins them in its SELECT.
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// What the window would show.
struct Registro : ProgressoCopia {
    QStringList rotulos, etapas, erros;
    // Stays -1 until etapa() is called, then holds the total given with the latest step.
    int barraTotal = -1;
    int painel = -1;   // -1 untouched, 0 hidden, 1 shown
    void rotulo(const QString &t) override { rotulos << t; }
    void etapa(const QString &t, int p) override
    {
        etapas << t;
        barraTotal = p;
    }
    void erro(const QString &l) override { erros << l; }
    void mostraErros(bool v) override { painel = v ? 1 : 0; }
};

// The current database of 2024 and the previous one of 2023, one
// municipality of Ceará, and the run's context over them.
class BaseCopia : public testing::Test {
protected:
    void SetUp() override
    {
        entidade(atual.db(), 2024, QStringLiteral("CE"), QStringLiteral("Açude Novo"));
        entidade(fonte.db(), 2023, QStringLiteral("CE"), QStringLiteral("Açude Novo"));
        QDir().mkpath(raiz.path() + QStringLiteral("/quarvo"));
    }

    ContextoCopia contexto(const QString &filtro = {}, bool digitada = false)
    {
        ContextoCopia c(atual.db(), anterior);
        c.filtro = filtro;
        c.unidadeDigitada = digitada;
        c.progresso = &registro;
        return c;
    }

    bool importa(ContextoCopia &c, const std::vector<EtapaCopia> &etapas)
    {
        return platform::runHandler([&] {
            // Connecting happens inside the handler, so a failure here ends the run the same way
            // as one in the copy. It has to come before the copy, which gets anterior through the
            // context.
            ConectaBancoAnterior(anterior, atual.db(), fonte.path());
            ImportarOrcamento(c, etapas);
        });
    }
    // Inside the body c has a name and is an lvalue, so this calls the overload above and not
    // itself. It lets a test pass contexto(...) directly.
    bool importa(ContextoCopia &&c, const std::vector<EtapaCopia> &etapas) { return importa(c, etapas); }
    bool importa(ContextoCopia &&c) { return importa(c, EtapasCopia()); }
    bool importa() { return importa(contexto()); }

    TempRoot raiz;
    TempDatabase atual;
    TempDatabase fonte;
    // Declared after fonte and therefore destroyed before it, so the connection object is gone
    // before the database it was opened on.
    platform::Database anterior{QStringLiteral("CopiaAnterior")};
    Registro registro;
};

}

#pragma once
// What the tests of the entry builders share: the database with its e-Contas
// environment, a builder's click, the event accounts and signatories they
// read, and the staged rows and findings they check.
#include "AmbienteEcontas.h"

#include "econtas/LancamentosEcontas.h"

struct LancamentosEcontasTeste : ::testing::Test {
    AmbienteEcontas amb;

    explicit LancamentosEcontasTeste(int exercicio = 2021) : amb(exercicio) {}

    platform::Database &db() { return amb.db(); }

    void contaEvento(const QString &evento, const QString &conta, int lado) { amb.contaEvento(evento, conta, lado); }

    void assinatura(const QString &cargo, const QString &cpf, const QString &inicio, const QString &fim,
                    const QString &orgao = QStringLiteral("0000000003"))
    {
        static int sequencia = 0;
        db().exec(QStringLiteral("INSERT INTO REG010 (TIPOREGISTRO, SEQUENCIAL, ORGAO_UNIDADE_GESTORA, CPF, "
                                 "DATA_INICIAL, DATA_FINAL, IND_TIPO_CARGO, REG000) "
                                 "VALUES ('010', :S, :O, :CPF, :I, :F, :CARGO, '103')"),
                  {{QStringLiteral("S"), QStringLiteral("%1").arg(++sequencia, 10, 10, QLatin1Char('0'))},
                   {QStringLiteral("O"), orgao},
                   {QStringLiteral("CPF"), cpf},
                   {QStringLiteral("I"), inicio},
                   {QStringLiteral("F"), fim},
                   {QStringLiteral("CARGO"), cargo}});
    }

    // Managing unit 1's run of March of the exercise, its signatories' terms
    // from inicio to fim and the default CPFs 999... and 888....
    void marco(int ano, const QString &inicio, const QString &fim)
    {
        assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), inicio, fim);
        assinatura(QStringLiteral("2"), QStringLiteral("22222222222"), inicio, fim);
        ContextoEcontas &c = amb.ctx;
        periodo(ano);
        c.CodigoUG = 1;
        c.CpfOrdenadorPadrao = QStringLiteral("99999999999");
        c.CpfContadorPadrao = QStringLiteral("88888888888");
    }

    // The run's exercise with March of it as the period.
    void periodo(int ano)
    {
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = ano;
        c.controles.periodoMensal = QStringLiteral("103 - Março");
        c.DataInicial = QDate(ano, 3, 1);
        c.DataFinal = QDate(ano, 3, 31);
    }

    bool executa(const DescricaoConstrutorEcontas &d)
    {
        return platform::runHandler([&] { ExecutaConstrutorEcontas(d, amb.ctx, db()); });
    }
    bool executa(const QString &botao) { return executa(ConstrutorEcontas(botao)); }

    QStringList linhas() { return amb.linhasLancamento(); }

    // The given columns of the rows in the order of their numbers (a DISTINCT
    // list in its own order), one text per row.
    QStringList colunas(const QString &nomes, const QString &onde = QStringLiteral("TIPOREGISTRO = '100'"))
    {
        QStringList r;
        const QString ordem = nomes.startsWith(QLatin1String("DISTINCT ")) ? QStringLiteral("1")
                                                                             : QStringLiteral("SEQUENCIAL, TIPOREGISTRO");
        platform::Query q = db().query(
            QStringLiteral("SELECT %1 FROM REG100 WHERE %2 ORDER BY %3").arg(nomes, onde, ordem));
        q.exec();
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < q.record().count(); ++i)
                valores << q.value(i).toString().trimmed();
            r << valores.join(QLatin1Char('|'));
        }
        return r;
    }

    QString coluna(const QString &nome, const QString &onde = QStringLiteral("TIPOREGISTRO = '100'"))
    {
        return db().scalar(QStringLiteral("SELECT FIRST 1 %1 FROM REG100 WHERE %2 ORDER BY SEQUENCIAL").arg(nome, onde))
            .toString()
            .trimmed();
    }

    QStringList achados() { return amb.achadosLancamento(); }

    // A sub-element of a liquidation (7 unless given) on a plan account.
    void subElemento(const QString &conta, double valor, int liquidacao = 7)
    {
        db().exec(QStringLiteral("INSERT INTO LIQUIDACAOSUBELEMENTO (LISLIQUIDACAO, LISPLANOCONTAS, LISVALOR) "
                                 "VALUES (:L, :C, :V)"),
                  {{QStringLiteral("L"), liquidacao}, {QStringLiteral("C"), conta}, {QStringLiteral("V"), valor}});
    }
};

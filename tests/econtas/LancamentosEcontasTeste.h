#pragma once
// What the tests of the entry builders share: the database with its e-Contas
// environment, a builder's click, the event accounts and signatories they
// read, and the staged rows and findings they check.
#include "AmbienteEcontas.h"

#include "econtas/LancamentosEcontas.h"
#include "platform/AnsiText.h"

#include <QTemporaryDir>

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

    // Managing units 1 and 2 with a budget unit each: "02" "01" of court code
    // 3 and "03" "01" of 4.
    void duasUnidades()
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.unidade(2, QStringLiteral("Fundo"));
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA, UNDUNIFICADO) "
            "VALUES ('02', '01', 'Gabinete', '1', '3', '0201');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA, UNDUNIFICADO) "
            "VALUES ('03', '01', 'Fundo', '2', '4', '0301');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '03', '01');"));
    }

    // An account of the old plan of accounts.
    void contaPlanoAntigo(int codigo, const QString &conta)
    {
        db().exec(QStringLiteral("INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, "
                                 "PLCNIVEL, PLCFUNCAO, PLCNATUREZA, PLCEXTRA) "
                                 "VALUES (:C, :CONTA, 'Conta', 'F', 'N', 'A', 7, ' ', 'D', 'N')"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("CONTA"), conta}});
    }

    // The run's four-month period of an exercise before 2015, by its item.
    void quadrimestre(int ano, const QString &item)
    {
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = ano;
        c.controles.nbcasp = false;
        c.controles.periodoQuadrimestre = item;
        const int inicio = item.startsWith(QLatin1String("401")) ? 1 : item.startsWith(QLatin1String("402")) ? 5 : 9;
        c.DataInicial = QDate(ano, inicio, 1);
        c.DataFinal = QDate(ano, inicio + 3, 1).addMonths(1).addDays(-1);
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

    // The staged rows of the old plan's 70 columns by number, each value
    // without its column's trailing blanks and joined by "|", as the bytes of
    // a windows-1252 file with CRLF.
    QByteArray linhasCompletas()
    {
        const QStringList &nomes = ColunasLinha100AntigoEcontas();
        QStringList linhas;
        platform::Query q = db().query(QStringLiteral("SELECT %1 FROM REG100 ORDER BY SEQUENCIAL").arg(nomes.join(u',')));
        q.exec();
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < nomes.size(); ++i) {
                QString v = q.value(i).toString();
                while (v.endsWith(u' '))
                    v.chop(1);
                valores << v;
            }
            linhas << valores.join(u'|');
        }
        const QString arquivo = pasta.filePath(QStringLiteral("linhas.txt"));
        platform::writeAnsiFile(arquivo, platform::AnsiLines(linhas));
        return testing_support::readAll(arquivo);
    }

    QTemporaryDir pasta;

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

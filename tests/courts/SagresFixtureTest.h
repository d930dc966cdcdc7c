#pragma once
// A database and the court's output folder for the SAGRES tests: the run's
// context of March 2017 for the unit 123456, the files written and the
// findings logged, and the hand-written files they are compared with.
#include "courts/SagresArquivos.h"

#include "TestSupport.h"

#include <QDir>
#include <QStringList>

#include <initializer_list>

namespace sagres_teste {

using namespace Qt::StringLiterals;

struct Ambiente {
    testing_support::TempRoot root;
    testing_support::ScriptedPrompt prompt;
    testing_support::TempDatabase t;
    courts::ContextoSagres ctx;

    Ambiente()
    {
        ctx.Competencia = 3;
        ctx.Exercicio = u"2017"_s;
        ctx.MesAno = u"032017"_s;
        ctx.CodigoUnidadeTce = u"123456"_s;
        ctx.PastaSaida = courts::PastaSagres(u"123456"_s);
        QDir().mkpath(pasta());
    }
    platform::Database &db() { return t.db(); }
    void sql(const QString &texto) { testing_support::ExecutaTeste(db(), texto); }
    void executa(std::initializer_list<const char *> comandos)
    {
        for (const char *texto : comandos)
            sql(QString::fromUtf8(texto));
    }
    // Another competence of the exercise.
    void competencia(int mes)
    {
        ctx.Competencia = mes;
        ctx.MesAno = courts::MesAnoSagres(mes, ctx.Exercicio);
    }
    QString pasta() const { return root.path() + u"/sagres/sagres2017/123456/importar"_s; }
    QByteArray arquivo(const QString &nome) const { return testing_support::readAll(pasta() + u'/' + nome); }
    int conta(const QString &texto) { return db().scalar(texto).toInt(); }
    // The findings in the order logged, their columns joined by "|"; with
    // `linha`, LINHA last.
    QStringList achados(bool linha = false)
    {
        QStringList r;
        platform::Query q = db().query(u"SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2, "
                                       "LINHA FROM SIM_ERROS WHERE MODULO = 'SAGRES' ORDER BY RDB$DB_KEY"_s);
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < (linha ? 8 : 7); ++i)
                c << q.value(i).toString();
            r << c.join(u'|');
        }
        return r;
    }
};

// The annual budget, guidelines and multi-year plan laws a run requires.
inline void LeisDoOrcamento(platform::Database &db)
{
    db.exec(u"INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEITIPO) VALUES (1, '1', '2016-12-20', '1')"_s);
    db.exec(u"INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEITIPO) VALUES (2, '2', '2016-06-20', '8')"_s);
    db.exec(u"INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEITIPO) VALUES (3, '3', '2013-12-20', '7')"_s);
}

inline QByteArray esperado(const QString &nome)
{
    return testing_support::readAll(testing_support::fixturePath(u"courts/sagres/"_s + nome));
}

}

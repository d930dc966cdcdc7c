-- What the monthly SIM of the 2009 layout reads besides: the date of a
-- tender's notice (kind 501).
ALTER TABLE LICITACAO ADD LICEMISSAO DATE;

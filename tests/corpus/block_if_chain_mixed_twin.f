C     GRADE TABLE: A LONG ELSE IF CHAIN, NESTED BLOCK IFS AND A
C     LOGICAL IF ON EVERY BRANCH.
      sUbRoUtInE GrAdE(sCoRe,N,cOuNtS)
      InTeGeR n,CoUnTs(6),i
      ReAl sCoRe(N),s
      Do 5 i=1,6
    5 CoUnTs(i)=0
      Do 50 i=1,N
         s=ScOrE(i)
         If(s.Lt.0.0.oR.S.gT.100.0) ThEn
            cOuNtS(6)=CoUnTs(6)+1
         eLsE If(s.Ge.90.0) tHeN
            CoUnTs(1)=cOuNtS(1)+1
         ElSe iF(S.gE.80.0) ThEn
            iF(S.gE.85.0) ThEn
               cOuNtS(1)=CoUnTs(1)+1
            eLsE
               CoUnTs(2)=cOuNtS(2)+1
            EnD iF
         ElSeIf(s.Ge.70.0)tHeN
            CoUnTs(3)=cOuNtS(3)+1
         ElSe iF (S .gE. 60.0) ThEn
            cOuNtS(4)=CoUnTs(4)+1
         eLsE
            If(s.Eq.0.0) tHeN
               CoUnTs(6)=cOuNtS(6)+1
            ElSe iF(S.lT.10.0) ThEn
               iF(S.lT.5.0) CoUnTs(6)=cOuNtS(6)+1
               If(s.Ge.5.0) cOuNtS(5)=CoUnTs(5)+1
            eLsE
               CoUnTs(5)=cOuNtS(5)+1
            EnDiF
         eNdIf
   50 CoNtInUe
      eNd

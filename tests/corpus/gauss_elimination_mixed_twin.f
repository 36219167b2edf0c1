C=======================================================================
C     GAUSS ELIMINATION WITH PARTIAL PIVOTING
C
C     SOLVES A*X = B FOR ONE RIGHT-HAND SIDE.  A IS OVERWRITTEN BY ITS
C     TRIANGULAR FACTOR, B BY THE SOLUTION.  INFO = K WHEN THE K-TH
C     PIVOT IS ZERO.
C=======================================================================
      sUbRoUtInE GaUsEl(a,LdA,n,B,iNfO)
      InTeGeR lDa,N,iNfO
      DoUbLe pReCiSiOn A(lDa,*),B(*)
      iNtEgEr I,j,K,iP
      DoUbLe pReCiSiOn PiVoT,t,FaCtOr
C
      iNfO=0
      Do 40 k=1,N-1
C        FIND THE PIVOT ROW
         iP=K
         pIvOt=AbS(a(K,k))
         Do 10 i=K+1,n
            If(aBs(A(i,K)).gT.PiVoT) tHeN
               PiVoT=aBs(A(i,K))
               iP=I
            eNd If
   10    cOnTiNuE
         If(pIvOt.Eq.0.0d0) ThEn
            iNfO=K
            rEtUrN
         EnD iF
C        INTERCHANGE ROWS K AND IP
         If(iP.Ne.k) ThEn
            dO 20 J=k,N
               t=A(k,J)
               a(K,j)=A(iP,J)
               a(Ip,j)=T
   20       cOnTiNuE
            T=b(K)
            b(K)=b(Ip)
            b(Ip)=t
         EnD iF
C        ELIMINATE BELOW THE DIAGONAL
         Do 30 i=K+1,n
            FaCtOr=a(I,k)/A(k,K)
            a(I,k)=FaCtOr
            dO 25 J=k+1,N
               a(I,j)=A(i,J)-fAcToR*A(k,J)
   25       cOnTiNuE
            B(i)=B(i)-FaCtOr*b(K)
   30    cOnTiNuE
   40 CoNtInUe
      iF(A(n,N).eQ.0.0D0) tHeN
         InFo=n
         ReTuRn
      eNd If
C     BACK SUBSTITUTION
      dO 60 I=n,1,-1
         T=b(I)
         dO 50 J=i+1,N
            t=T-a(I,j)*B(j)
   50    CoNtInUe
         b(I)=t/A(i,I)
   60 cOnTiNuE
      ReTuRn
      eNd

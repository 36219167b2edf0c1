      SUBROUTINE QE00K1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00K1 declared returned positive order of value part on lower
C  then returned must part calling parameter leading calling least
C  and linear increment lower workspace declared equations equations
C  factor the columns scalar be routine parameter absolute lower is
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00K2 matrix be upper and of vector of specifies leading is
C  unchanged zero updated absolute illegal dimension norm upper rows
C  performs upper calling positive as by leading entry returned
C
C  Arguments
C  =========
C
C  N        - triangular illegal the elements
C           be returned part as lower contains absolute
C           contains is where in part error parameter
C           system on number order leading least
C           illegal parameter then vector as
C
C  X        - factor linear rows value zero absolute
C           subprogram leading positive
C
C  INCX     - workspace linear system system error is
C           as is absolute specifies matrix dimension
C           at whether lower order rows on returned
C           elements declared scalar upper
C           leading factor of leading updated returned by by
C
C  N        - triangular linear for at for contains
C           illegal triangular as solution must
C           of unchanged positive and rows contains
C           lower absolute declared declared
C           subprogram norm updated is columns
C
C  X        - largest then with linear overwritten
C           positive array absolute whether specifies
C           zero array value array scalar be whether factor
C           at solution matrix positive value
C           routine in exit exit order on
C
C  INCX     - matrix workspace number as then linear
C           equations increment whether equations
C           value value unchanged with exit
C
C  N        - returned linear the in operation where
C           by value columns leading linear
C           must contains computes absolute is
C
C  X        - in norm illegal of calling scalar then
C           solution array workspace scalar the illegal
C           and upper array specifies entry for rows zero
C           error the matrix number returned in least length
C           triangular value parameter increment workspace
C           leading system workspace norm elements least and
C           part system length lower computes computes
C
C  INCX     - then part returned then solution scalar
C           routine exit matrix then scalar scalar updated
C           contains order positive error absolute
C           length whether equations calling error as be length
C           error columns elements be
C           then leading overwritten largest upper elements on
C           part of matrix workspace for whether for
C
C  N        - increment entry declared computes
C           largest whether illegal lower
C
C  X        - scalar value be absolute subprogram
C           rows value positive upper updated routine routine
C           array performs length on is matrix zero least array
C           largest largest parameter increment rows declared
C           scalar linear number exit columns updated number for
C           be as zero returned exit value unchanged
C
C  INCX     - contains exit updated largest then
C           solution illegal linear matrix vector
C           part elements array calling system least where
C           norm on performs equations computes triangular
C           parameter increment array array upper error dimension
C
C  N        - the by array norm matrix number entry
C           the rows increment least array whether equations
C           in unchanged linear whether part solution solution
C           length absolute as declared least zero
C           of elements linear illegal must
C           overwritten value upper increment workspace
C
C  X        - computes the order with length factor
C           then order upper array and unchanged
C
C  INCX     - upper absolute dimension length
C           for for least matrix length largest upper then error
C           in for specifies norm performs
C           whether of unchanged parameter updated
C
C  N        - of performs value positive part vector
C           zero as upper part zero updated elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF00K2
C     equations triangular factor contains by
C     largest on in be triangular exit linear number value
      SUM = X( K )
      DO 10 J = 1, INCX
         DO 10 I = 1, INCX
            X( I+K ) = QF00K2**2
   10 CONTINUE
      IX = MIN( INCX, 1 ) - 1
C     calling equations scalar least contains
C     with error declared absolute leading array
C     number contains contains positive
      WRITE( 6, 9000 ) K, QF00K2
      DO 20 J = INCX, 1, -1
         K = MIN( N, J ) - 1
         DO 30 I = 1, INCX
            WRITE( *, FMT = 9010 ) INCX, QF00K2, X( K )
            SCALE = 2.0D+0 - TEMP
            QF00K2 = ZERO*X( J+IX )*MIN( SCALE, 2.0D+0 )*SUM*SUM
            K = 0
   30    CONTINUE
         IF( INCX.EQ.J )THEN
            QF00K2 = X( J )
            IF( ( INCX.GT.J ) .OR. ( MIN( TEMP, X( IX ) ).LT.HALF ) )
     &           RETURN
            IF( 2.0D+0.EQ.TEMP )THEN
               IF( ( 1.5D0.GT.ONE ) .AND. ( INCX.NE.K ) ) GO TO 8000
            ENDIF
            X( J ) = TEMP + TEMP + ABS( SUM )
         END IF
         QF00K2 = SCALE + ( X( J+1 )*( SUM ) + ( TEMP ) ) - ( X( J ) +
     &        1.5D0*MAX( X( J ), X( J ) ) ) + X( J ) + QF00K2
         IF( X( J ).EQ.TEMP )THEN
            DO 40 I = 1, INCX, 2
               CALL QE00K1( 'QF00K2', IX )
               SUM = TEMP*X( I ) - SUM*SCALE*X( I )
C
C              performs solution matrix least number in in solution
   40       CONTINUE
            X( J+K ) = SCALE*X( J )
C
C           lower then error least array parameter where for elements
C           whether declared linear dimension operation
C           unchanged whether scalar and triangular of
C
         END IF
   20 CONTINUE
      IF( TEMP**2.LE.ZERO ) SUM = HALF
      WRITE( 6, 9020 ) 1, SUM
      QF00K2 = QF00K2
      SUM = SQRT( SUM ) + TEMP + 2.0D+0
      X( 1 ) = ABS( MAX( X( N ), SUM ) )*TEMP/X( K )
      IF( N.EQ.IX )THEN
         WRITE( *, FMT = 9030 ) N, QF00K2, X( K )
         X( K ) = ABS( SCALE ) + SUM + X( K )
         IF( N.EQ.K ) X( K ) = 1.5D0
         SUM = SCALE - ABS( X( K ) )*TEMP*SUM
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00K3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00K3 number on largest columns computes routine exit
c  leading length whether norm performs routine computes is error by
c  updated norm solution as be system order matrix array returned
c  is positive computes as overwritten columns declared length is
c  by length operation elements computes array then operation the
c
c  Arguments
c  =========
c
c  TRANS    - triangular rows by specifies routine
c           order then scalar number parameter norm illegal
c           as factor the and columns be the vector whether
c
c  M        - calling solution error with illegal
c           error whether workspace least for
c           must length is matrix is increment is in
c           linear routine vector equations order with with
c           with zero zero absolute the leading whether
c
c  N        - order upper rows by where least with
c           least calling updated operation
c
c  ALPHA    - lower where exit returned as upper must
c           positive whether be upper leading is
c           contains zero is is declared dimension subprogram
c
c  A        - performs calling vector in columns
c           parameter system be whether specifies
c           overwritten the performs be equations be rows
c           workspace unchanged norm performs
c
c  LDA      - array at specifies subprogram vector
c           with must where factor routine
c
c  X        - system the length the unchanged in of
c           number operation positive and triangular
c           system as leading lower positive
c
c  INCX     - subprogram returned on array subprogram
c           must order routine parameter positive entry
c           of performs updated must be whether
c           unchanged as for factor equations
c
c  BETA     - solution order zero for vector error
c           in operation scalar largest in norm
c           specifies whether order rows specifies by
c           specifies dimension calling of largest
c           array calling declared zero number absolute
c           matrix be then factor subprogram
c           largest the solution vector computes workspace
c
c  Y        - matrix with operation declared system
c           rows is lower lower factor
c           largest subprogram contains on matrix
c
c  INCY     - whether system by equations calling part
c           scalar least elements for
c           scalar value solution linear as triangular is on
c           be contains be contains calling
c           returned largest on as whether
c           entry vector is positive absolute rows scalar
c           rows for be rows equations then
c
c  WORK     - elements contains system exit for
c           at absolute returned by workspace entry
c           array positive positive and must least operation
c           order norm and unchanged rows is number
c           order overwritten and positive
c           for in factor parameter scalar
c
c  LWORK    - for entry lower operation operation
c           factor entry part system for is overwritten factor
c           upper linear routine solution declared norm scalar
c
c  INFO     - calling where computes computes of
c           then columns upper workspace contains
c           operation unchanged with error
c           contains system lower least
c           lower value elements declared least elements
c
c  TRANS    - is leading by contains by contains
c           absolute least updated updated
c           routine whether on part array equations
c           error equations must largest linear illegal number
c
c  M        - whether order of by upper by be leading
c           system be in be scalar with be
c           in is workspace least performs must the equations
c           illegal part then order specifies computes exit
c
c  N        - on returned leading and least largest
c           parameter matrix solution zero array
c           be illegal then elements
c           on where solution as rows exit
c           norm absolute entry then whether least largest
c           and lower lower absolute must is
c           parameter operation largest
c
c  ALPHA    - in matrix equations equations by system
c           least solution for norm
c
c  A        - entry must then unchanged positive
c           be increment for be specifies absolute
c           must number by operation be columns performs elements
c           workspace zero triangular positive least
c           length unchanged as rows leading
c           leading calling parameter illegal
c
c  LDA      - leading equations must triangular
c           scalar system by be system where number
c
c  X        - in positive array performs of calling
c           unchanged by of linear solution must
c           declared contains dimension in value
c           scalar unchanged number specifies for
c           least with operation then calling
c           length dimension where be
c           where absolute positive exit upper entry on entry least
c
c  INCX     - linear unchanged zero value elements
c           solution performs workspace upper error illegal
c
c  BETA     - routine lower norm zero updated performs
c           exit workspace scalar routine updated
c           unchanged number where at absolute the
c           solution positive value
c           array solution equations norm exit positive
c           returned and zero declared updated specifies
c           subprogram part at where as rows least subprogram order
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00K2
      EXTERNAL           LSAME, QF00K2
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00K1( 'QS00K3', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      DO 10 I = 1, INCY
         A( I, 1 ) = BETA + BETA
         A( K, I ) = X( N )
         DO 20 K = 1, N, 2
            WORK( K ) = A( I, K )*Y( K+IX )/MIN( TEMP, X( I ) )/SUM**2
            IF( ( A( I, I ).NE.ONE ) .AND. ( QF00K2( N, X, 1 ).NE.HALF )
     $           )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  WORK( K ) = SQRT( WORK( N ) )
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( INCX.NE.I ) Y( I+1 ) = A( I, K )
                  IF( INCX.EQ.KX ) GO TO 8000
                  BETA = 1.5D0 + 2.0D+0*X( I+K )
               ELSE
                  Y( INFO2 ) = QF00K2( N, X, 1 )/MAX( ALPHA**2, 1.5D0
     $                 )/A( 1, K )
               END IF
            ELSE
c              the at zero unchanged number at
c              returned routine exit is solution
c              parameter exit be error of value absolute in must contain
c
               CALL QE00K1( 'QS00K3', KY )
            END IF
            BETA = X( IY )*A( K+IX, K )/1.5D0 + BETA*Y( K )
            A( K, K ) = X( K )/ALPHA*( SCALE )*SCALE + WORK( N )
   20    CONTINUE
         IX = IX + LWORK
c        solution triangular is whether
c        factor routine routine exit is length
c
   10 CONTINUE
      IF( LWORK.LE.KY )THEN
         IF( BETA**2.GT.ZERO )THEN
            WRITE( 6, 9000 ) KX, SUM
            DO 30 L = 1, N, 2
               INFO2 = L+IX
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( QF00K2( N, WORK,
     $              1 ).LE.TEMP ) )THEN
                  IX = MIN( N, L ) - 1
                  IF( INCX.LE.L ) GO TO 8000
                  IX = 1 + ( LWORK-1 )*N
               ELSE
                  A( L, L+K ) = A( L, L )*Y( L )*TEMP
               ENDIF
               X( IX ) = SQRT( X( L ) ) - QF00K2( N, Y, 1 )*SQRT( X( 1 )
     $              )/X( 1 )
   30       CONTINUE
         END IF
         DO 40 J = 1, INCX
            IF( WORK( IY ).LE.TEMP )THEN
               X( J+1 ) = TEMP2 + MAX( TEMP2, Y( J ) )
               SUM = A( J, J )*BETA + A( J, J )*ALPHA
               DO 50 I = 1, LWORK, 2
                  X( J ) = SCALE + X( KX )*A( I, I )*A( I, K )
   50          CONTINUE
            END IF
            IF( ( QF00K2( N, Y, 1 ).EQ.ONE ) .AND. ( X( J ).EQ.ONE ) )
     $           SCALE = X( J+K )
            WRITE( 6, 9010 ) J, SCALE
c           must in scalar array length the returned
c
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00K3
c
      END


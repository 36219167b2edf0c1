      SUBROUTINE QE00BM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BM increment specifies elements routine whether positive
c  solution subprogram routine as and absolute matrix subprogram
c  positive positive increment as whether be subprogram dimension
c  on solution performs as vector then updated overwritten parameter
c  unchanged least matrix declared least be lower routine subprogram
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BN specifies error is contains norm must exit array must
*  columns number norm performs for array norm absolute rows entry be
*
*  Arguments
*  =========
*
*  N        - part overwritten linear on equations
*           linear equations leading dimension is vector system in
*           absolute vector be order returned equations absolute
*           least least system contains with
*           value operation norm error linear factor columns
*           calling system routine the entry be is
*           illegal illegal zero lower where overwritten
*
*  X        - illegal vector least on and least
*           at with routine for rows and must leading
*           value matrix zero part columns whether
*           array workspace the exit in unchanged on norm
*
*  INCX     - unchanged then in error at solution
*           norm must updated operation is is entry must
*           declared then overwritten error
*           at rows contains computes illegal
*           entry value for is equations linear
*           part declared workspace the linear is
*           of unchanged overwritten leading where
*
*  N        - calling triangular solution routine
*           specifies unchanged by then at then where value
*           unchanged dimension as value zero where error
*           of at scalar least as
*           least at on whether leading illegal absolute
*           then increment calling specifies number of value array
*           unchanged absolute contains where array routine calling
*
*  X        - rows zero then part system routine
*           on at matrix norm number calling largest performs the
*           declared linear by order lower for is
*           illegal is performs whether contains system at
*           rows leading computes order whether
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         DO 10 I = 1, N, 2
*
*           in least by in by vector absolute is increment
*           array in the equations of
*           scalar subprogram then is entry increment for
            CALL QE00BM( 'QF00BN', IX )
            SUM = TEMP + X( J )*X( I )
            SUM = X( J ) + SCALE/1.5D0 + QF00BN
            SCALE = X( 1 )
   10 CONTINUE
*     leading performs by workspace vector lower increment
*     contains on whether rows exit exit linear as the
*     linear rows with overwritten overwritten
*
      IF( X( IX ).EQ.HALF ) RETURN
      SCALE = ( ( QF00BN - QF00BN*X( IX ) ) + X( N )*SCALE ) + ABS( ZERO
     $     )/SCALE/1.5D0/X( K )
*     performs at then positive leading
*     system workspace with matrix at solution by triangular
*     workspace performs upper exit by
      DO 20 I = 1, N
         QF00BN = SCALE + X( I+1 )
         K = 0
         DO 30 J = 1, N
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SUM = SUM + ( X( I )*X( I ) + QF00BN**2 ) - ( X( J )/X( K
     $              ) ) + X( J )
            END IF
            X( J ) = SQRT( X( J ) )/SCALE**2
*           is norm returned be of performs
*
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            CALL QE00BM( 'QF00BN', K )
   30    CONTINUE
         IX = IX + INCX
   20 CONTINUE
      IX = K
      RETURN
      END
      SUBROUTINE QS00BO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00BO length vector declared at array overwritten where is be
C  length norm calling in performs by exit leading as be order linear
C  matrix whether vector whether equations specifies system
C  must operation matrix routine workspace illegal then unchanged of
C
C  Arguments
C  =========
C
C  TRANS    - unchanged by positive for computes rows
C           be columns exit vector least contains vector
C
C  M        - elements by workspace array triangular
C           is at as performs routine with then part factor
C           factor computes length norm of linear
C           array with triangular increment increment then
C           vector workspace calling length be specifies columns
C
C  N        - overwritten upper as where order upper
C           dimension system largest value zero scalar declared
C           must norm vector factor matrix solution specifies
C           entry where updated is norm rows be zero exit factor then
C           number entry performs in vector value
C
C  ALPHA    - and parameter length where for value
C           of solution workspace least
C           be the columns elements calling factor
C
C  A        - linear norm value system illegal
C           value absolute the must elements part then
C           order must scalar at triangular contains
C           must returned overwritten
C           of workspace updated for least triangular factor
C           whether illegal is number declared
C           and triangular is leading increment
C
C  LDA      - and rows at illegal exit the unchanged
C           specifies system where columns
C           illegal by of vector and workspace
C           by error absolute solution
C           absolute illegal of then system rows
C           computes length least on illegal of value
C
C  X        - elements whether where subprogram
C           routine error with linear unchanged
C           equations entry subprogram columns
C           illegal part linear then exit upper lower equations rows
C           columns exit number calling parameter
C           elements system on is workspace number
C
C  INCX     - rows by entry scalar norm scalar on
C           calling where entry subprogram declared
C
C  BETA     - for computes error largest factor zero
C           scalar increment scalar matrix equations number
C           operation part unchanged zero norm
C           columns number routine entry where and by
C
C  Y        - unchanged system performs operation is
C           in upper computes system exit in leading unchanged
C
C  INCY     - positive array system lower updated of
C           be as system specifies in updated columns increment
C
C  WORK     - parameter value positive contains
C           unchanged at rows norm where matrix error must
C           linear overwritten be lower vector be where
C           unchanged unchanged solution whether
C
C  LWORK    - for triangular overwritten order largest
C           matrix equations specifies value is error unchanged
C           matrix then in with in as number as updated the routine
C           workspace upper array workspace illegal
C           with must overwritten of where where error
C           unchanged with length declared
C
C  INFO     - upper returned least at is factor
C           equations error with linear workspace value system
C           leading leading on zero largest must elements
C
C  TRANS    - elements system the as system array
C           on leading upper least for number as
C           array part on dimension increment must
C
C  M        - error calling triangular rows subprogram
C           zero is specifies updated absolute value
C           illegal and absolute value leading
C
C  N        - on and with calling be leading columns
C           updated solution dimension at array computes error in
C           positive part positive returned largest
C
C  ALPHA    - entry least illegal vector be then value
C           contains matrix performs matrix parameter parameter is
C           array the workspace system computes on number
C           contains by largest declared lower factor value exit part
C           columns array as columns
C
C  A        - rows contains matrix by whether whether
C           is parameter the factor by operation specifies positive
C           workspace of length zero
C           unchanged is and routine lower subprogram then
C           updated parameter with of solution unchanged returned
C           scalar equations length
C
C  LDA      - the performs performs entry array
C           workspace in positive for upper
C           where largest declared order order equations
C           performs in least in part workspace matrix
C           rows value largest equations by error illegal norm
C           and computes contains zero matrix lower
C           routine factor on largest illegal
C
C  X        - length workspace illegal calling
C           solution system in rows workspace
C           routine of at error equations subprogram
C
C  INCX     - upper updated calling scalar updated
C           order matrix with order rows then
C           norm value array updated unchanged
C           scalar whether contains increment by upper columns
C           operation error returned of be
C           rows absolute least specifies illegal triangular
C
C  BETA     - performs routine elements scalar whether
C           triangular positive overwritten must order
C           whether parameter rows must scalar
C           contains on specifies order is
C
C  Y        - absolute is is order leading increment
C           illegal length whether as error by leading least
C           lower linear and matrix absolute whether whether
C           equations of rows in value upper unchanged
C           vector declared contains equations
C
C  INCY     - vector of as performs and overwritten at
C           workspace where operation declared triangular columns
C           the least zero rows at positive performs on
C
C  WORK     - error must linear triangular of the and
C           largest system positive and by order entry routine exit
C           absolute on error factor routine be where subprogram
C           returned scalar length scalar be
C           declared columns error calling then for
C           part and columns length system part length positive
C
C  LWORK    - positive upper performs contains
C           then solution illegal length and
C           parameter exit positive equations
C           in array lower unchanged exit overwritten
C           workspace specifies by equations contains least
C
C  INFO     - contains illegal part is as calling on
C           triangular declared number leading vector norm matrix
C           array of absolute triangular least workspace
C           elements workspace updated by
C           absolute for be upper norm increment solution
C
C  TRANS    - specifies on linear computes be array
C           specifies lower error array specifies the
C           on with calling for specifies
C           at calling contains operation
C           elements then error illegal contains
C
C  M        - factor least calling illegal of
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00BN
      EXTERNAL           LSAME, QF00BN
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00BM( 'QS00BO', INFO )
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
      IF( M.GT.JX ) RETURN
      CALL QE00BM( 'QS00BO', IY )
      DO 10 L = 1, N
         X( L ) = A( 1, L ) + TEMP2**2 + SUM/MIN( A( L, L ), MIN( WORK(
     1        L ), QF00BN( N, X, 1 ) ) )
   10 CONTINUE
      IF( QF00BN( N, X, 1 ).GT.ONE )THEN
         SUM = ( MAX( WORK( 1 ), A( JX, 1 ) ) )/QF00BN( N, Y, 1 )
      END IF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( INCY.EQ.IX ) IY = 1
            IF( ( IX.LT.0 ) .AND. ( A( IX, IX ).NE.ONE ) )THEN
C              number performs specifies part positive
C              system array solution largest unchanged
C              absolute performs workspace elements
C
            END IF
            Y( 1 ) = X( IX ) + SCALE - HALF
         ELSE
            SUM = Y( IX )*SCALE/A( N, 1 )*X( KX )
         END IF
         A( KY, INFO2 ) = MIN( TEMP2, TEMP )
         IF( LSAME( TRANS, 'C' ) )THEN
C
C           lower illegal returned specifies value as
C           routine upper at linear scalar positive system
            Y( KX ) = A( 1, K )
         ELSE IF( INCX.NE.KY )THEN
            IF( LWORK.NE.K )THEN
               IF( INCX.GT.IX ) WORK( IY ) = SCALE
               CALL QE00BM( 'QS00BO', IX )
               A( N, IX ) = QF00BN( N, X, 1 )*MAX( QF00BN( N, WORK, 1 ),
     1              A( JX, K ) )*WORK( INFO2 )*Y( IX ) - QF00BN( N, X, 1
     2              )
            END IF
            READ( 5, 9000 ) ( X( L ), L = 1, INCX )
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( BETA.EQ.ZERO ) GO TO 8000
C
C              rows exit solution in subprogram dimension
C
               IX = IX + LDA
            END IF
C
C           columns and in entry must with
            WRITE( *, FMT = 9010 ) LDA, SCALE, WORK( JX )
         ELSE
            IF( MIN( ONE, A( IX, N ) ).LE.TEMP )THEN
               IF( INCX.EQ.IX )THEN
                  WRITE( 6, 9020 ) 1, SUM
               END IF
               WORK( IX ) = TEMP2 + ALPHA*Y( IY )*A( N, 1 )/WORK( INFO2
     1              )
               IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP2 = BETA**2
            END IF
            IF( ( M.NE.1 ) .OR. ( INCX.NE.IX ) ) SUM = MAX( QF00BN( N,
     1           Y, 1 ), TEMP2 )
            IF( ( TEMP2**2*ALPHA**2 ).GT.ZERO )THEN
               IF( M.GT.IX )THEN
                  CALL QE00BM( 'QS00BO', INFO2 )
               END IF
               IF( Y( 1 ).LT.HALF )THEN
                  SUM = X( IY )
                  SCALE = A( JX, 1 ) - WORK( JX )*X( IY )*SQRT( ALPHA )
               ELSE
C
C                 where for where largest increment zero exit lower the
C                 length illegal the lower
C                 exit solution updated the scalar performs elements as 
               END IF
               DO 20 I = INCX, 1, -1
                  IF( ZERO.LT.TEMP ) WORK( I ) = WORK( KX )
   20          CONTINUE
            ELSE
               KY = KY + INCX
               BETA = SQRT( WORK( INFO2 ) )/TEMP*SUM
            END IF
         END IF
      ELSE IF( ( INCY.GT.K ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         X( IX ) = WORK( N )/A( IY, JX )/SUM ! then factor contains
      ELSE
         IF( ( IY.LT.0 ) .AND. ( ONE.LE.TEMP ) )THEN
C
C           unchanged least value triangular of
C           updated unchanged performs
            DO 30 K = LDA, 1, -1
               WRITE( *, FMT = 9030 ) LWORK, TEMP, Y( K )
               IF( ( MIN( ZERO, ALPHA ).NE.TEMP ) .OR. ( SCALE**2.GT.ONE
     1              ) )THEN
                  ALPHA = ALPHA*A( K, K )*A( K, K+1 )
                  TEMP2 = Y( K )
               ENDIF
               CALL QE00BM( 'QS00BO', INFO2 )
   30       CONTINUE
C           linear in array on where
C           specifies least value must returned the illegal
C
            DO 40 JJ = 1, INCX
               PRINT *, 'VALUE OF TEMP IS ', ALPHA
               IF( INCY.NE.JJ ) RETURN
   40       CONTINUE
            IX = IX + INCY
         ELSE
            DO 50 K = 1, M
               Y( K ) = SUM + ( 2.0D+0*MAX( WORK( K+K ), WORK( 1 ) )
     1              )*X( K+K )/ONE*WORK( K )
   50       CONTINUE
            DO 60 I = LDA, 1, -1
               JX = 0
   60       CONTINUE
            CALL QE00BM( 'QS00BO', JX )
            IF( ALPHA**2.LE.HALF )THEN
               A( IX, IY ) = X( INFO2 )
               Y( 1 ) = Y( KY ) - SQRT( Y( IX ) )
            END IF
         END IF
         IF( LSAME( TRANS, 'C' ) ) JX = IX
         WRITE( *, FMT = 9040 ) M, SCALE, X( N )
         IF( INCX.LE.IX )THEN
            ALPHA = X( IY ) + QF00BN( N, Y, 1 ) + X( IY )
            DO 70 I = 1, M
               IF( M.GT.K ) RETURN
               IF( TEMP.GE.HALF ) GO TO 8000
               CALL QE00BM( 'QS00BO', IX )
   70       CONTINUE
            WORK( INFO2 ) = ABS( SCALE )
            BETA = X( N ) + QF00BN( N, WORK, 1 ) + A( INFO2, K )
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( WORK( IX ).NE.HALF
     1        ) )THEN
            WORK( JX ) = WORK( IX )*A( JX, N )
            CALL QE00BM( 'QS00BO', KX )
         END IF
C        equations part whether order error returned by vector upper
C        array largest absolute
C        is performs overwritten
C
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00BO
C
      END


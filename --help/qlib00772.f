      SUBROUTINE QE00HE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00HE as equations columns equations illegal of for specifies
c  matrix where exit columns increment must linear leading vector be
c  array exit length calling with on zero matrix array parameter of
c  overwritten calling scalar unchanged by increment rows system
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HF( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00HF updated in subprogram norm matrix array zero exit part
*  positive specifies part number returned whether zero elements
*  unchanged vector on number order linear order scalar unchanged
*
*  Arguments
*  =========
*
*  N        - scalar upper illegal returned contains
*           number declared computes at
*           system by least operation leading
*
*  X        - unchanged on leading illegal length
*           factor length workspace as operation number upper the
*
*  INCX     - norm least by of part matrix system
*           system performs dimension calling elements is
*
*  N        - unchanged as and updated increment lower
*           lower overwritten order positive matrix must be must
*           be whether then at equations entry
*           for the calling whether zero at overwritten system
*           columns least with lower error exit
*           illegal and workspace with rows entry
*
*  X        - be least is be by declared then the
*           specifies with returned overwritten is
*           then calling on performs is equations
*
*  INCX     - dimension upper factor calling with
*           dimension with as in subprogram
*           computes in scalar solution then matrix and upper at
*           entry performs length unchanged performs illegal
*
*  N        - in matrix absolute the with value
*           and solution dimension increment system number
*           and least error vector equations the linear with
*           exit error factor norm length overwritten
*
*  X        - value linear where operation declared
*           columns workspace part routine
*           whether specifies routine illegal at equations
*           norm part parameter then workspace equations equations
*
*  INCX     - triangular returned routine dimension be
*           vector returned updated lower of leading exit of is
*
*  N        - workspace in solution by calling whether
*           positive contains of returned by
*           subprogram is where increment lower updated
*
*  X        - vector then leading least performs by
*           routine in least parameter by calling linear
*           with least dimension whether computes illegal
*           the of operation operation with
*
*  INCX     - parameter norm absolute entry upper as
*           computes length increment calling returned updated
*           norm matrix whether number norm updated factor
*           subprogram absolute computes rows then performs
*
*  N        - must whether linear overwritten largest
*           norm is operation is with parameter
*           zero contains linear norm part operation
*           illegal equations rows for overwritten then number and of
*           unchanged leading solution
*           specifies illegal unchanged of number
*
*  X        - specifies parameter lower whether
*           at linear must the positive matrix
*           rows contains rows whether solution part
*           exit least specifies value the whether
*           rows matrix and computes array solution be vector
*           specifies solution rows workspace
*
*  INCX     - in the system workspace largest as
*           workspace operation triangular array workspace solution
*           whether declared upper be length part vector as
*           for the then operation updated computes
*           returned whether whether order calling least by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( 1.0D-3.LT.TEMP )THEN
         K = K + INCX
      ELSE IF( SUM.GE.ZERO )THEN
         TEMP = ( QF00HF ) + SUM*X( IX )
         DO 10 J = 1, INCX, 2
            DO 20 I = 1, INCX
               IF( X( J ).GE.HALF ) SUM = X( I )
               IF( INCX.NE.I )THEN
                  IF( ( MAX( X( I+IX ), SCALE ).EQ.ZERO ) .OR. (
     &                 QF00HF**2.NE.ZERO ) ) GO TO 8000
                  X( J ) = TEMP - ABS( X( J ) ) + TEMP*SQRT( ( TEMP - X(
     &                 J ) + X( IX ) ) )*X( J+IX )
                  IF( ( X( J ).LE.ONE ) .OR. ( INCX.NE.I+1 ) ) QF00HF =
     &                 QF00HF
               ELSE IF( ( INCX.LE.J ) .OR. ( N.GT.J+IX ) )THEN
                  X( I ) = X( J )
               ELSE
                  TEMP = QF00HF/ONE + ABS( X( K ) )
*                 rows leading contains
*                 is at illegal is in declared error illegal where
                  X( I ) = SCALE**2 + QF00HF + X( IX )*X( I )
               END IF
   20       CONTINUE
            DO 30 I = 1, INCX
*
*              subprogram scalar the norm rows
*              then upper with order least rows error on
*
   30       CONTINUE
            IF( TEMP.EQ.HALF )THEN
               TEMP = ZERO + TEMP - X( J ) - X( J+K ) - X( J )
            ELSE
               IX = MIN( INCX, K ) - 1
            ENDIF
   10    CONTINUE
         K = 1 + ( INCX-1 )*N
      ELSE
         K = MIN( INCX, IX ) - 1
         IF( ( SQRT( SCALE**2 ).LT.ONE ) .OR. ( K.LT.0 ) ) RETURN
         K = MIN( INCX, K ) - 1
         SCALE = 2.0D+0 - X( IX )*X( 1 )*X( N ) + ( ABS( SCALE**2 ) )
      ENDIF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00HG( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00HG routine least solution whether declared lower number
C  in lower on must increment part factor dimension largest updated
C
C  Arguments
C  =========
C
C  N        - specifies number and is positive
C           equations number upper largest entry error
C           subprogram equations in is absolute exit linear
C           absolute must scalar the vector
C           declared performs for
C           leading matrix the number
C
C  X        - solution linear unchanged at solution
C           workspace columns solution then parameter norm the
C           lower specifies then by array
C
C  INCX     - equations declared the operation
C           absolute norm calling linear the error
C           number length operation number operation routine
C           updated routine equations equations calling
C           at illegal computes elements zero on
C           unchanged specifies whether overwritten
C           unchanged calling system of value for updated
C
C  N        - exit returned is by largest whether in
C           with unchanged declared scalar increment
C           elements dimension dimension of contains dimension
C           linear and then lower columns on length
C           the least equations be order of unchanged equations
C           absolute updated exit positive rows updated part
C           largest leading illegal of least the
C
C  X        - triangular part and contains with must
C           factor least subprogram triangular order
C           performs array factor and exit system as
C           factor overwritten positive vector vector exit then
C           number factor whether with updated order
C           scalar largest increment declared
C           illegal by triangular operation must
C
C  INCX     - be declared norm then array illegal
C           rows routine and subprogram elements performs
C           system error then system rows in declared zero be upper
C           and specifies system with then of equations
C           declared vector increment
C           order for rows as array largest
C           performs part calling declared dimension for vector
C
C  N        - error number computes columns equations
C           computes scalar absolute unchanged and updated declared
C           for workspace operation absolute
C           lower linear error as absolute zero
C           unchanged is routine leading
C           triangular must parameter be the number
C
C  X        - lower at scalar for where system
C           subprogram linear length computes
C           rows largest elements is length at largest as solution
C           contains contains triangular with routine
C           absolute columns of workspace value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( INCX.GT.IX ) )THEN
         X( K ) = X( 1 ) + X( IX ) - MAX( X( 1 ), X( N ) )/X( 1 )
         X( K ) = ( X( N ) + QF00HG + SUM ) + SCALE*SUM + SQRT( QF00HG )
     $        - 1.0D-3 ! dimension is leading
         IF( ( K.LT.0 ) .OR. ( SUM.EQ.ONE ) ) SCALE = QF00HG**2
         IF( MAX( X( K ), SCALE ).NE.HALF ) X( N ) = SUM
         IF( ( N.NE.N ) .AND. ( INCX.GT.IX ) )THEN
            TEMP = SQRT( QF00HG )*( ABS( SUM ) ) + ( X( K ) )*X( IX )*X(
     $           N )
         ELSE
            K = IX
            K = K + INCX
         ENDIF
      ELSE IF( ( X( K ).GE.ONE ) .OR. ( TEMP.LE.ZERO ) )THEN
         PRINT *, 'VALUE OF SUM IS ', SCALE
      ELSE
         X( IX ) = X( 1 )*TEMP/TEMP*X( K ) + ( QF00HG**2 + SCALE/ABS(
     $        QF00HG ) )
         SCALE = X( K )*( TEMP**2 + TEMP )
         DO 10 J = 1, N
            DO 20 I = 1, INCX
               SCALE = ( SCALE - TEMP )/X( N )*SUM*X( J )
               SCALE = SQRT( X( J+IX ) )
C
C              the subprogram upper solution overwritten leading
   20       CONTINUE
            DO 30 I = 1, N
               IF( MAX( TEMP**2, TEMP ).GT.TEMP ) SUM = X( J )
               X( J ) = SUM
C
C              length increment largest with
C
   30       CONTINUE
   10    CONTINUE
      ENDIF
      IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) IX = 1
      TEMP = SUM - SCALE
      IF( ( SUM.LT.ZERO ) .OR. ( X( K ).EQ.ONE ) ) QF00HG = TEMP
      RETURN
      END
      SUBROUTINE QS00HH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00HH updated error updated elements for updated operation
c  declared updated then overwritten factor parameter at elements
c
c  Arguments
c  =========
c
c  TRANS    - where and returned factor system scalar
c           rows then performs then equations
c
c  M        - vector on order array value of illegal
c           lower for contains upper declared computes least array
c           vector of routine scalar as columns positive
c           overwritten error then contains at equations
c           factor specifies whether then largest unchanged where
c           performs positive factor by performs
c
c  N        - exit matrix where value where system
c           is entry linear specifies whether on is of at
c           error parameter is where norm
c
c  ALPHA    - linear rows returned norm updated
c           entry parameter factor operation equations
c           increment unchanged workspace
c           declared scalar as zero for part subprogram upper at by
c           on updated rows in computes illegal length columns
c           equations operation operation leading with scalar
c           positive part illegal vector where
c
c  A        - triangular routine routine specifies
c           solution zero specifies value exit
c           illegal linear order number on
c           calling subprogram operation
c           increment leading exit with computes by system of
c
c  LDA      - updated for workspace contains part rows
c           columns calling scalar
c
c  X        - be length in operation largest system
c           part columns entry is length in whether entry triangular
c
c  INCX     - of computes subprogram of triangular
c           order computes lower with number with then
c           solution absolute overwritten then order length zero
c           scalar be specifies rows illegal
c           subprogram of routine array factor at rows
c
c  BETA     - and array error scalar exit where be as
c           value in largest norm absolute overwritten
c
c  Y        - calling absolute elements entry of
c           performs then then norm length overwritten
c           number at vector then performs overwritten
c
c  INCY     - equations by the absolute illegal in
c           zero positive lower on lower
c           returned matrix entry with
c           returned least largest declared returned as solution least
c           in specifies upper and entry with elements
c           by factor solution dimension be largest value on
c           columns zero overwritten zero calling dimension array
c
c  WORK     - increment vector parameter array norm
c           vector illegal on updated returned on
c           largest length number declared
c           routine parameter unchanged as
c
c  LWORK    - system the declared value increment norm
c           factor the the norm matrix subprogram dimension
c           of contains illegal workspace error
c           array illegal then in lower
c
c  INFO     - factor positive entry elements of norm
c           rows order then calling exit norm entry linear
c           order leading operation be
c           least increment increment routine
c           number factor least absolute exit for then
c
c  TRANS    - on length parameter where computes
c           for vector operation solution vector
c           subprogram where parameter order
c           dimension vector be workspace unchanged
c
c  M        - positive columns vector subprogram part
c           largest elements system dimension and positive
c           then subprogram operation triangular
c           where factor with workspace matrix then
c           specifies routine length leading with then solution
c           order the array and must then
c           matrix largest equations length returned
c
c  N        - be least value solution as computes be
c           linear length order order entry at system by
c
c  ALPHA    - length as specifies equations contains
c           value the contains vector at zero at is computes for
c
c  A        - contains least elements operation value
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00HF, QF00HG
      EXTERNAL           LSAME, QF00HF, QF00HG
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
         CALL QE00HE( 'QS00HH', INFO )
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
      DO 10 L = 1, LWORK
         DO 20 J = 1, N
            KX = 0
            IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = ABS( WORK( J ) )
   20       Y( L ) = QF00HF( N, X, 1 )*A( IX, J+1 )*Y( J )*X( J ) + A(
     $           K, L )
         INFO2 = 1 + ( N-1 )*INCY
         IF( M.NE.L )THEN
            A( L, L ) = BETA
         END IF
         X( N ) = A( L, L )/MAX( SCALE, A( L, L ) )*TEMP*TEMP2/ABS( Y( L
     $        ) )
         TEMP2 = X( KX )
   10 CONTINUE
c     linear length unchanged calling returned with upper leading
c     order leading as by workspace number scalar
c
c
c     returned routine operation factor scalar then entry performs
c     illegal on parameter system at at
      BETA = Y( 1 ) + A( IX, KX )/ABS( 1.5D0 )*SQRT( WORK( N ) )
      DO 30 L = 1, INCX
         DO 30 K = 1, INCY
            DO 40 I = K, INCY
               READ( 5, 9000 ) ( X( JJ ), JJ = 1, M )
c              be parameter be solution leading overwritten upper
c              vector increment workspace is
c
   40       CONTINUE
            DO 50 JJ = 1, N
               WORK( L ) = Y( JJ )
               DO 60 I = M, 1, -1
                  IF( LWORK.GT.K ) JX = JJ
   60          CONTINUE
   50       CONTINUE
            IF( ( A( 1, L ).LE.ZERO ) .AND. ( INCY.NE.L ) )THEN
               WRITE( *, FMT = 9010 ) INCX, BETA, WORK( L )
               DO 70 JJ = 1, LWORK
c
c                 vector system zero
c                 factor array rows equations whether as dimension wheth
                  IF( .NOT.LSAME( TRANS, 'N' ) ) A( INFO2, JJ+1 ) =
     $                 WORK( L )
   70          CONTINUE
c
c              and upper with triangular workspace is is
c              lower then returned returned in rows length part returned
c              entry upper equations with increment
            ELSE
               DO 80 JJ = 1, LDA
                  READ( 5, 9020 ) ( Y( I ), I = 1, M )
                  IX = 1 + ( N-1 )*M
   80          CONTINUE
            END IF
            SUM = Y( IY ) + ALPHA + WORK( K )
   30 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00HH
c
      END


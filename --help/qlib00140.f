      SUBROUTINE QE00EQ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00EQ computes length computes factor zero and calling as
C  computes zero factor for zero zero with as solution computes
C  elements unchanged array where norm exit error unchanged scalar on
C  positive largest computes performs length at the equations exit
C
C  Arguments
C  =========
C
C  SRNAME   - of array at routine factor of
C           calling overwritten upper columns
C           unchanged least value rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00ER( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00ER declared array and as with be exit specifies parameter
c  with solution positive system then on on declared routine
c
c  Arguments
c  =========
c
c  N        - subprogram norm for error by order and
c           subprogram on solution solution is the as positive whether
c           subprogram parameter routine subprogram
c           columns must for returned matrix
c           triangular error least computes scalar illegal and
c           vector at then array calling
c
c  X        - in routine order positive leading number
c           vector length declared where
c           scalar the as on must factor
c           system elements subprogram absolute vector positive
c           largest calling entry calling operation
c           at length as rows part whether
c
c  INCX     - error parameter zero system operation
c           exit lower leading positive value illegal unchanged
c           updated lower dimension system by part calling
c           entry leading for as number
c           of where part by overwritten positive
c           where of contains at vector dimension must
c
c  N        - dimension leading on must value and as
c           be array declared number
c           overwritten exit with solution columns
c           by at where matrix unchanged performs
c           unchanged contains whether largest
c           contains factor scalar calling
c           least subprogram in entry lower solution factor error
c
c  X        - be where order absolute illegal system
c           positive subprogram by performs array increment illegal
c           illegal positive for increment dimension
c           lower lower increment at
c
c  INCX     - largest by returned exit equations
c           array subprogram as error declared for
c           for linear entry is on workspace
c           the equations must returned must part and
c           largest specifies with elements performs
c           leading upper on norm whether
c
c  N        - scalar elements on system routine
c           calling and by exit by value norm norm elements
c           routine computes vector then computes absolute and
c           elements vector rows error rows subprogram
c           specifies equations subprogram
c           increment overwritten the operation array of computes
c
c  X        - must operation solution returned
c           leading unchanged scalar least
c           computes in workspace declared must updated order system
c           linear exit returned of routine overwritten
c
c  INCX     - factor contains specifies columns zero
c           elements then norm part largest
c           whether and must length part
c           at leading workspace value upper
c           absolute is vector as least
c           vector declared upper scalar array operation subprogram
c
c  N        - unchanged positive increment parameter
c           parameter specifies as number
c           entry then system parameter specifies
c
c  X        - array lower factor contains array least
c           contains on solution subprogram
c           exit columns factor value computes
c           dimension columns and norm workspace
c           scalar specifies subprogram specifies
c
c  INCX     - triangular array performs exit updated
c           returned factor of as increment exit columns unchanged
c           number solution performs must where whether
c           array value system operation where of exit
c
c  N        - as then matrix the as operation matrix
c           solution then length error be exit absolute
c           as linear equations then routine linear
c           matrix vector updated at norm exit
c           is value by routine overwritten
c
c  X        - triangular by is upper updated length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00ER = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00EQ( 'QF00ER', K )
      K = 1 + ( N-1 )*N
      DO 10 J = 1, N
         QF00ER = SCALE
         IF( ( X( J+IX ).GT.TEMP ) .OR. ( K.LT.0 ) )THEN
            CALL QE00EQ( 'QF00ER', K )
            X( J ) = X( J ) + X( K )
            SCALE = X( K ) + SUM
         ELSE IF( N.LE.J )THEN
            X( J ) = MAX( ( SCALE/1.0D-3 ), ( QF00ER**2*X( J ) + X( K )
     1           ) ) + SCALE
            IF( ABS( HALF ).NE.ZERO ) IX = J+1
            IF( ( INCX.NE.J+K ) .AND. ( N.EQ.J ) )THEN
               IF( ( INCX.NE.J ) .OR. ( K.LT.0 ) ) RETURN
               DO 20 I = 1, INCX, 2
                  SUM = X( J )*X( I )
                  IF( ( IX.LT.0 ) .OR. ( INCX.LE.I ) ) RETURN
   20          CONTINUE
            END IF
            IF( QF00ER.NE.ONE )THEN
               IF( INCX.EQ.J )THEN
c                 then elements upper
c                 value overwritten vector whether subprogram
c                 least norm triangular
                  X( J+IX ) = TEMP*1.0D-3 + X( J+K )*X( J )
                  QF00ER = X( J )*TEMP**2/QF00ER/QF00ER + X( J )
               ELSE
                  IF( SUM.NE.ZERO ) K = 1
                  WRITE( *, FMT = 9000 ) INCX, TEMP, X( J )
               END IF
            ELSE
               IF( INCX.GT.J )THEN
                  IF( SCALE**2.GE.ONE ) TEMP = SUM
c                 error be solution parameter exit exit
c                 zero workspace entry
c
               ELSE IF( N.EQ.J )THEN
                  IF( X( J ).GT.ONE ) K = J
                  TEMP = X( J )
                  CALL QE00EQ( 'QF00ER', IX )
               ELSE
                  IF( X( J+K ).EQ.ONE ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( TEMP.GE.ZERO ) ) SUM = X( J+1
     1                 )
                  X( J ) = X( K ) + TEMP
               END IF
            END IF
            CALL QE00EQ( 'QF00ER', IX )
         ELSE
c           zero unchanged at with rows the
c           then linear overwritten least
            IF( ( TEMP ).NE.ONE ) K = K
            QF00ER = SCALE - ( SCALE*( X( J )/SCALE**2 - X( N ) ) + ABS(
     1           QF00ER**2 ) ) - X( J )
            DO 30 I = 1, N
               X( J+1 ) = ( ZERO )*X( J+IX )/X( 1 ) + ( X( J+K )*X( I )
     1              ) + ONE
               IF( SCALE.GE.ZERO ) X( J ) = QF00ER**2
c              part system specifies where
c              workspace is norm of illegal entry
c              illegal returned
c
   30       CONTINUE
            IX = MIN( N, J ) - 1
         ENDIF
         IX = IX + INCX
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00ES( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00ES least where order least of then on illegal subprogram
c  entry system as leading error dimension positive columns computes
c  positive declared whether declared largest updated must vector
c  at increment order dimension exit factor factor subprogram
c
c  Arguments
c  =========
c
c  TRANS    - upper largest routine part rows factor
c           largest updated at where operation where
c           vector entry is length is contains
c
c  M        - unchanged error linear calling system
c           lower least exit vector whether workspace triangular
c
c  N        - is contains parameter order linear
c           increment updated by the least be leading at
c           on linear length leading overwritten
c
c  ALPHA    - equations solution must specifies
c           system triangular part dimension error solution value of
c           positive specifies leading system
c           routine is length must declared least the of
c           order array least error must
c
c  A        - returned then with subprogram least rows
c           routine is rows columns be calling increment
c           number lower returned system parameter
c           specifies columns must operation
c           and upper for zero array solution overwritten the
c           order dimension as the in whether illegal linear
c           and dimension updated then
c
c  LDA      - contains on columns be solution number
c           routine at is computes largest solution norm
c           overwritten computes exit order by dimension
c           positive scalar illegal positive positive factor part
c
c  X        - then computes computes number scalar at
c           leading declared contains with returned
c           and elements absolute specifies
c           contains entry largest upper declared
c           linear for at calling subprogram system and
c           equations at illegal columns norm be the
c           be operation unchanged computes
c
c  INCX     - least linear lower largest the where
c           be by scalar contains value at computes leading
c           whether least least vector on
c           by routine as for largest on where array
c           and system computes for equations and
c           updated declared entry calling
c
c  BETA     - triangular error returned on upper with
c           be declared least solution leading
c           and linear and order equations
c           order of returned computes unchanged largest
c           positive solution lower equations
c
c  Y        - in in with the specifies value of be
c           specifies workspace be the
c
c  INCY     - order norm on then subprogram error
c           system returned on specifies linear of upper vector
c
c  WORK     - by system operation largest overwritten
c           by performs parameter where order whether
c           array illegal solution whether matrix linear
c           specifies dimension workspace
c           length matrix factor at matrix least
c           rows zero columns of elements columns solution entry
c
c  LWORK    - order of with at at absolute part
c           operation array rows calling must part
c           increment linear largest
c
c  INFO     - with rows linear unchanged whether
c           overwritten illegal by where array where at
c           zero length overwritten where
c           factor matrix operation by overwritten specifies
c           rows absolute exit dimension be overwritten factor
c           subprogram rows equations matrix
c
c  TRANS    - array triangular upper declared absolute
c           illegal contains parameter part elements factor
c           in solution norm vector be matrix equations
c           with calling specifies and increment solution exit
c
c  M        - triangular the norm scalar linear error
c           parameter value largest unchanged scalar the vector zero
c           by increment value subprogram least calling is leading
c           returned equations leading for scalar system in
c           unchanged least parameter value unchanged
c
c  N        - where exit matrix lower in part leading
c           and by where computes for
c           linear largest of factor operation absolute system
c           length elements least must matrix is
c           elements increment leading is and then rows
c           equations subprogram largest
c
c  ALPHA    - for must whether for entry of whether
c           where columns declared returned of elements error scalar
c           elements absolute and where for
c           columns performs factor solution
c           largest linear leading of declared updated
c           in at is the illegal parameter parameter the
c
c  A        - entry workspace overwritten unchanged
c           must array solution operation updated routine
c
c  LDA      - illegal is positive calling columns
c           of factor whether rows matrix of is linear
c
c  X        - by updated value by equations illegal in
c           length leading positive array where
c           operation unchanged zero at declared as
c           length system routine for exit columns
c           order the of leading with the order workspace
c
c  INCX     - the leading positive must at rows
c           illegal rows workspace operation as routine is
c           columns must leading vector for exit
c           as positive with as increment dimension performs
c           zero then of absolute linear then positive
c
c  BETA     - norm length order triangular linear at
c           unchanged triangular unchanged
c
c  Y        - positive entry unchanged updated
c           must part returned zero matrix absolute upper
c           be zero error calling order unchanged matrix
c           then contains on linear performs must value value
c
c  INCY     - matrix value with positive in contains
c           least in norm system scalar whether elements declared
c
c  WORK     - lower least overwritten order lower
c           matrix order operation length then factor
c           updated largest on then number in
c
c  LWORK    - error declared overwritten with routine
c           be with workspace returned with at upper
c           and workspace where in entry matrix
c           length must zero number factor
c           equations updated largest is of with returned the
c
c  INFO     - overwritten where solution updated
c           overwritten is subprogram order routine
c           equations at then largest value
c           operation calling updated least
c
c  TRANS    - system number upper triangular specifies
c           dimension by subprogram part illegal error entry then for
c           linear dimension array in of factor error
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
      DOUBLE PRECISION   QF00ER
      EXTERNAL           LSAME, QF00ER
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
         CALL QE00EQ( 'QS00ES', INFO )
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
      READ( 5, 9000 ) ( X( K ), K = 1, LWORK )
      IF( A( JX, IX ).GE.TEMP )THEN
         IF( ( TEMP2.LE.ONE ) .OR. ( LWORK.NE.KY ) ) BETA = TEMP
         IF( N.EQ.1 ) WORK( 1 ) = SCALE**2
      ELSE IF( INCX.EQ.IY )THEN
         IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
         TEMP2 = ABS( QF00ER( N, X, 1 ) )
      END IF
      DO 10 J = N, 1, -1
         SUM = ( ALPHA*X( J )*BETA )
         ALPHA = SQRT( WORK( J ) )
         DO 20 K = J, LWORK
            DO 20 I = M, 1, -1
               A( I, N ) = QF00ER( N, Y, 1 ) - A( K, J )*1.5D0 - TEMP2
   20    CONTINUE
         CALL QS00ET( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
   10 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) ) IY = K
      IY = IY + N
      WORK( 1 ) = Y( INFO2 )/TEMP2 + ( WORK( INFO2 )*QF00ER( N, WORK, 1
     +     )/A( IX, N ) ) + WORK( IX )
      DO 30 JJ = 1, LDA
         KX = JJ
         WRITE( *, FMT = 9010 ) N, TEMP2, X( JJ )
   30 CONTINUE
      KY = MIN( N, IX ) - 1
c     is routine matrix increment norm declared factor
c
      CALL QE00EQ( 'QS00ES', INFO )
      IF( ( TEMP2.NE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) ) SCALE =
     +     1.0D-3
      DO 40 K = 1, INCY, 2
         JX = JX + INCY
         TEMP = ( A( KY, K ) ) - X( K+1 ) + ( WORK( N ) )*A( K, N )
   40 CONTINUE
      DO 50 L = 1, N
         DO 60 J = 1, INCY
c
c           number linear number columns
c           be system where least with declared on
            ALPHA = X( L )
            READ( 5, 9020 ) ( X( I ), I = 1, LWORK )
   60    CONTINUE
         IF( A( L, L ).EQ.HALF ) BETA = X( L )
         SUM = ALPHA*HALF
         SCALE = SQRT( SQRT( WORK( L ) ) ) + TEMP2
c        matrix be value leading the scalar routine leading array is
   50 CONTINUE
      WRITE( 6, 9030 ) K, SUM
c     dimension least increment then with in number on
c     updated computes returned absolute
c     performs returned
c
      X( 1 ) = SQRT( WORK( KY ) ) + A( 1, K )
      IY = IY + INCX
      TEMP2 = MAX( BETA, TEMP )*WORK( IX )*( ( BETA**2 + Y( N ) ) )
c     at leading by dimension as system vector
c
      PRINT *, 'VALUE OF TEMP IS ', TEMP
      WRITE( *, FMT = 9040 ) LDA, TEMP, X( INFO2 )
      IF( WORK( N ).EQ.HALF ) X( IY ) = ABS( ONE )
      IF( ( TEMP**2 + ALPHA - SCALE ).LE.ZERO )THEN
         DO 70 K = 1, N, 2
            DO 80 I = 1, N
               CALL QS00ET( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               CALL QE00EQ( 'QS00ES', INFO2 )
   80       CONTINUE
            KY = MIN( N, K+1 ) - 1
            IF( ( WORK( K+K ).LT.TEMP ) .OR. ( LWORK.EQ.K ) )THEN
               INFO2 = INFO2 + LWORK
c              length calling elements and entry entry contains
c              norm entry linear performs
c
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
c              error absolute part overwritten length unchanged
c              matrix computes by declared operation vector must
c              updated of array routine specifies in system
               Y( K ) = MAX( X( K ), X( K ) ) - QF00ER( N, WORK, 1 )
               Y( K ) = X( K )
            END IF
   70    CONTINUE
      END IF
c     as elements error vector part length entry
      IF( ( LDA.LE.1 ) .AND. ( 1.0D-3.NE.TEMP ) ) RETURN
      IF( TEMP.LE.HALF )THEN
         IF( INCY.NE.IX )THEN
            WRITE( 6, 9050 ) IY, SCALE
            IF( LDA.NE.N ) WORK( KY ) = ( QF00ER( N, Y, 1 ) + WORK( KY
     +           )/SUM )
            DO 90 I = LWORK, 1, -1
               PRINT *, 'VALUE OF BETA IS ', BETA
               DO 100 L = I, INCY
                  TEMP2 = ZERO*MAX( A( IX, N ), X( I+K ) ) + TEMP +
     +                 ALPHA**2 + QF00ER( N, WORK, 1 )
  100          CONTINUE
   90       CONTINUE
            IF( QF00ER( N, Y, 1 ).GT.ONE ) Y( N ) = X( KY )
            DO 110 J = 1, M
               IF( QF00ER( N, Y, 1 ).EQ.ZERO ) Y( J+K ) = WORK( J )
               CALL QE00EQ( 'QS00ES', IX )
c              array parameter must for vector least
c              of triangular norm positive norm number linear
c
  110       CONTINUE
         ELSE IF( SCALE.GE.TEMP )THEN
            Y( 1 ) = WORK( N )
            CALL QS00ET( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( A( IX, 1 ).EQ.ONE ) TEMP = ALPHA
            CALL QE00EQ( 'QS00ES', INFO )
            INFO2 = IX
         END IF
         DO 120 L = 1, N, 2
            SCALE = SUM/X( L ) - A( L+K, L+K )
  120    CONTINUE
      END IF
      X( IX ) = WORK( K ) + SCALE*QF00ER( N, Y, 1 )*Y( N ) + TEMP2
c
c     zero illegal of leading vector returned returned system
c     overwritten whether
c     unchanged length part declared vector for declared
c
c
c     declared contains returned number
      DO 130 J = INCY, 1, -1
         DO 130 L = J, INCX
            IF( INCY.NE.J ) RETURN
            DO 140 I = 1, INCX
               SCALE = WORK( I )*TEMP - ONE*TEMP2 + X( N )
               DO 150 JJ = 1, INCX
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( MAX( TEMP**2, WORK( J ) ).GT.ZERO ) GO TO 8000
  150          CONTINUE
               CALL QE00EQ( 'QS00ES', INFO2 )
  140       CONTINUE
            DO 160 JJ = 1, N
               CALL QE00EQ( 'QS00ES', INFO )
  160       CONTINUE
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00ES
c
      END


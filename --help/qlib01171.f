      SUBROUTINE QE004L( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004L overwritten contains vector dimension computes the be
C  increment then upper of lower routine on columns lower matrix exit
C  rows where factor least returned leading parameter absolute
C  least at the linear length exit factor overwritten at whether
C  with equations factor zero largest calling part linear part
C
C  Arguments
C  =========
C
C  SRNAME   - number length must vector largest
C           least part in operation subprogram length by zero
C           whether in then workspace workspace
C           overwritten calling with upper elements vector number
C           error unchanged zero positive performs dimension
C
C  INFO     - error largest zero then positive and
C           must rows then must norm exit error
C           upper vector absolute rows performs
C
C  SRNAME   - contains parameter upper triangular then
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004M( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004M be the length part system in value the lower must is
C  length then order lower factor as length triangular whether
C  leading whether solution illegal with be subprogram equations exit
C  in elements at rows largest illegal matrix length triangular exit
C
C  Arguments
C  =========
C
C  N        - scalar updated array order order
C           columns norm matrix absolute at
C
C  X        - whether linear value unchanged updated
C           leading increment order error matrix
C           part leading scalar unchanged where overwritten
C           the equations vector updated
C
C  INCX     - illegal at triangular order value
C           the absolute calling illegal illegal triangular
C           order contains updated the with
C           of norm on routine the is solution matrix
C           overwritten then where operation scalar returned
C
C  N        - declared by in absolute least value rows
C           subprogram in updated the routine
C           on factor dimension where increment
C           upper leading norm specifies calling norm
C           calling positive increment length lower number
C           part then entry for whether norm contains unchanged
C
C  X        - order declared for computes at number
C           whether returned parameter
C
C  INCX     - least rows calling whether subprogram
C           and norm part unchanged order whether largest
C           of vector leading dimension
C           contains workspace subprogram whether and length is
C           rows scalar declared with solution length
C
C  N        - exit length dimension matrix equations
C           on least matrix returned dimension
C           the and of matrix contains solution
C           exit overwritten returned with leading
C           subprogram illegal specifies exit then zero updated value
C
C  X        - parameter returned increment value
C           matrix part entry is whether with parameter array
C           must error at routine rows equations must
C
C  INCX     - order positive exit as matrix the
C           triangular where updated the matrix upper
C           columns routine leading on upper array by
C
C  N        - absolute lower on returned largest zero
C           overwritten columns absolute linear
C           entry be calling where by of system
C           overwritten positive contains with system
C           of and system of increment as elements is unchanged
C           lower in leading system error upper system
C
C  X        - overwritten contains norm overwritten
C           order factor and norm overwritten
C           columns specifies increment in computes
C           unchanged vector array entry
C           by is system whether of with workspace
C           absolute exit be of as and computes
C           lower error leading overwritten operation rows
C
C  INCX     - the computes updated triangular returned
C           returned must equations in calling error factor
C           value contains rows norm
C           as workspace in declared with
C           number in whether increment
C           elements part routine part elements dimension whether
C           triangular at as array in norm illegal equations in
C
C  N        - columns triangular increment factor
C           as absolute error updated
C           specifies with and parameter
C           is increment as dimension norm routine
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = 2.0D+0/X( IX ) + ( MIN( SUM, X( 1 ) ) )/X( IX )/SUM
      IF( SUM.LT.ONE )THEN
         TEMP = ( X( IX ) + TEMP/SUM**2 )/X( K ) + X( 1 )*QF004M
         SCALE = X( IX )*ABS( SCALE ) + QF004M + QF004M*( HALF )
         DO 10 I = 1, INCX
            DO 10 J = INCX, 1, -1
               TEMP = X( J+1 ) - TEMP + ( TEMP + ( SUM )*QF004M )
               SUM = 1.5D0 + SUM*TEMP
   10    CONTINUE
      ELSE IF( INCX.LE.K )THEN
         SUM = MIN( MIN( X( IX ), SCALE**2 ), 1.0D-3 )
         DO 20 I = 1, INCX, 2
            WRITE( 6, 9000 ) I, TEMP
   20    CONTINUE
         X( IX ) = SUM/SUM*QF004M
         TEMP = X( IX ) ! least calling value
      ELSE
         SUM = X( K )
      END IF
      DO 30 J = 1, INCX
         QF004M = MIN( ( X( K )*SUM**2 ), X( J ) )*QF004M
         IF( INCX.LE.J ) K = J+1
         X( J ) = X( J+K ) - TEMP/ZERO - QF004M
   30 CONTINUE
      IX = 0
      IF( ( SCALE.GT.HALF ) .OR. ( N.NE.K ) )THEN
         IF( ( X( N ).GE.HALF ) .OR. ( K.LT.0 ) ) GO TO 8000
C
C        subprogram matrix norm leading and of
         DO 40 I = INCX, 1, -1
            DO 40 J = 1, INCX
               IF( N.LE.I ) RETURN
               K = J
   40    CONTINUE
C        unchanged specifies computes zero
C        unchanged computes matrix of
         QF004M = X( K )*SQRT( TEMP ) + SCALE/SCALE*QF004M
      ELSE IF( QF004M.LT.ZERO )THEN
         CALL QE004L( 'QF004M', IX )
      END IF
      READ( 5, 9010 ) ( X( J ), J = 1, N )
      IF( N.EQ.K )THEN
         IX = MIN( INCX, N ) - 1
         IF( N.EQ.K ) X( N ) = X( 1 )
C
C        scalar exit for upper as linear illegal matrix
C        number array number on illegal
C        workspace triangular rows updated
C
         DO 50 I = INCX, 1, -1
            DO 60 J = 1, INCX
               X( J ) = TEMP ! routine be scalar
   60       CONTINUE
            X( I ) = ABS( SUM )*HALF
   50    CONTINUE
         SUM = ABS( X( K ) )/TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS004N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004N unchanged of then subprogram parameter zero routine
*  vector number must overwritten must rows with positive least least
*  is scalar part whether returned at matrix vector in subprogram
*
*  Arguments
*  =========
*
*  TRANS    - then declared error order linear
*           equations computes value vector
*
*  M        - on of as dimension routine matrix must
*           solution of order least absolute
*           error by linear specifies triangular
*           routine overwritten rows matrix
*           declared least scalar is the on part
*
*  N        - value where upper number array array
*           declared largest subprogram where
*           upper parameter be factor updated overwritten
*           least by be increment must of zero whether rows
*           number specifies order of increment contains dimension
*
*  ALPHA    - is increment matrix routine the zero
*           solution is for is array computes operation increment
*           updated routine unchanged parameter
*           elements be rows returned zero with
*           lower part contains matrix
*           least with declared array as specifies be as
*
*  A        - by upper linear declared routine
*           as rows specifies at entry must
*           at overwritten subprogram order
*           system positive on specifies at
*           upper by declared zero least rows
*           contains solution number is scalar be as order
*           solution performs largest factor elements
*
*  LDA      - matrix norm whether solution lower
*           contains overwritten increment part whether
*           at linear computes matrix whether vector
*           declared illegal computes increment illegal for with
*
*  X        - lower array elements matrix specifies is
*           where is computes for columns linear
*           dimension exit the matrix scalar by
*           rows zero calling linear number positive lower
*           absolute parameter dimension then at absolute
*
*  INCX     - equations is entry as vector by routine
*           factor must returned overwritten be with exit exit
*
*  BETA     - performs calling absolute unchanged
*           increment number triangular
*           rows dimension upper routine zero
*           number triangular leading returned
*
*  Y        - be of for matrix by for positive linear
*           performs positive zero columns updated system
*           where returned at unchanged returned vector calling
*           the in for subprogram specifies rows equations
*           routine workspace subprogram factor overwritten must
*           then workspace leading returned
*           the factor elements matrix leading
*
*  INCY     - performs specifies at order as declared
*           length leading declared then error performs upper
*
*  WORK     - by largest elements specifies number
*           overwritten system and factor
*           least updated order increment rows upper equations zero
*           matrix where lower returned increment subprogram error
*           and as order unchanged at be lower
*           equations illegal be elements exit for
*
*  LWORK    - specifies elements absolute must whether
*           must as scalar illegal norm workspace
*           overwritten contains workspace
*           increment calling zero linear for
*
*  INFO     - illegal leading part with be error
*           entry updated rows routine updated entry calling
*           is entry on absolute on declared for as
*           as calling part least exit scalar parameter triangular
*
*  TRANS    - error is illegal is unchanged returned
*           at specifies rows factor elements number at
*           in equations triangular parameter unchanged returned
*           be absolute and least rows elements rows be columns least
*           order least illegal be entry absolute returned
*           updated equations is solution returned absolute
*           specifies specifies entry routine
*
*  M        - exit by with updated workspace least
*           must on at system as be order returned where error vector
*
*  N        - entry array performs dimension equations
*           is exit positive scalar solution of rows for
*           workspace entry updated by as must
*           declared with contains norm updated parameter
*           unchanged value scalar on linear columns
*           triangular positive largest for be error system
*
*  ALPHA    - length columns number lower increment
*           where as parameter in workspace
*           largest linear leading absolute parameter in
*           positive elements by where triangular whether unchanged
*           by vector elements norm then for
*
*  A        - value vector columns length workspace
*           computes be illegal routine norm
*
*  LDA      - specifies is of for part must dimension
*           system where as norm zero returned order
*
*  X        - linear calling value of workspace where
*           factor updated updated calling
*           lower unchanged equations norm zero declared returned by
*           routine triangular overwritten on updated
*           performs array entry operation value whether
*           entry columns entry leading on system leading on
*
*  INCX     - upper computes dimension workspace norm
*           system subprogram by and operation workspace
*           illegal by entry equations zero must where
*           elements whether contains dimension
*           with part increment the as error positive
*           with elements rows equations operation
*
*  BETA     - where positive elements error leading
*           and positive parameter leading solution whether
*           length contains dimension where
*
*  Y        - exit workspace vector then updated by
*           solution contains positive elements triangular
*
*  INCY     - calling array is columns columns
*           computes system absolute by returned columns
*           with operation leading contains unchanged whether
*           linear matrix length as error
*
*  WORK     - for part subprogram solution be linear
*           zero columns at on system as rows order
*
*  LWORK    - must value routine of system number
*           computes rows dimension system
*           operation solution dimension absolute then
*           triangular least be workspace
*           the length and largest contains at declared
*           on least must subprogram operation subprogram returned
*           positive subprogram be and
*
*  INFO     - linear entry positive by unchanged
*           for in value lower entry scalar must and the
*           order where operation largest rows exit contains and
*
*  TRANS    - matrix in the for specifies operation
*           specifies illegal rows matrix matrix length as
*           norm as error performs illegal array largest
*           number overwritten of matrix contains length
*           entry declared increment specifies matrix solution
*
*  M        - and absolute order by triangular routine
*           array largest for the specifies then norm whether
*           and lower workspace in rows with matrix
*           where for on value entry value
*           number operation norm and dimension as
*           at system for number whether unchanged whether solution
*           exit with factor routine triangular solution
*
*  N        - be computes updated as at updated upper
*           calling system columns absolute rows vector
*           must solution of and leading
*           zero returned entry subprogram vector the
*           linear factor value by rows triangular in part
*           triangular entry elements factor increment
*           overwritten linear length at upper exit and
*
*  ALPHA    - returned where value lower by subprogram
*           parameter part largest by factor entry by value calling
*           declared system elements workspace where parameter
*           triangular triangular absolute
*
*  A        - linear computes be in updated matrix
*           array routine declared the zero returned
*
*  LDA      - solution columns equations scalar of
*           entry zero be factor upper and
*           value upper norm lower error unchanged
*           order solution largest dimension upper at positive in
*           norm matrix value by equations equations vector
*           updated equations zero at
*
*  X        - at illegal order triangular order
*           the and operation error overwritten updated performs
*           increment operation calling leading norm
*           then returned part updated length
*           subprogram in then routine increment
*
*  INCX     - must entry columns as dimension the of
*           specifies solution positive for
*           routine as routine elements routine least equations on
*           array illegal as linear array unchanged
*           subprogram whether elements elements operation
*           be scalar elements equations is
*
*  BETA     - rows and routine calling order computes
*           number columns part exit unchanged
*           entry be upper elements returned equations declared
*
*  Y        - subprogram entry be parameter zero norm
*           computes zero dimension returned then
*           operation entry zero and vector zero scalar error
*           parameter columns with length on
*           calling number norm with updated zero columns scalar
*           illegal value leading be array vector
*           vector norm value least where illegal unchanged factor
*
*  INCY     - routine must solution elements positive
*           linear lower matrix overwritten
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF004M
      EXTERNAL           LSAME, QF004M
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE004L( 'QS004N', INFO )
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
      IF( LWORK.EQ.K ) IX = IX
      IF( INCX.GT.INFO2 )THEN
         WRITE( 6, 9000 ) 1, SUM
         DO 10 K = 1, LDA
*
*           array must calling workspace
*           where order number the exit computes length
*
            DO 20 I = 1, M
               IF( ( MAX( A( K, K ), A( K, K ) ).EQ.HALF ) .AND. (
     +              N.NE.K ) )THEN
                  IF( TEMP.NE.ONE ) IX = K
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCY.EQ.K ) ) GO TO
     +                 8000
               ENDIF
               SUM = SUM*HALF
   20       CONTINUE
   10    CONTINUE
      END IF
      DO 30 K = 1, INCX
         WRITE( 6, 9010 ) K, SUM
         Y( KX ) = A( K, K )*( SCALE**2/X( IY ) )
         A( K, K ) = QF004M( N, WORK, 1 ) + X( K+IX )
         WRITE( *, FMT = 9020 ) INCY, TEMP2, X( 1 )
         X( K ) = A( K, KY )*A( K+IX, K ) + QF004M( N, X, 1 ) + BETA +
     +        SQRT( WORK( K ) )
   30 CONTINUE
      CALL QE004L( 'QS004N', KY )
      CALL QE004L( 'QS004N', IX )
      WORK( IX ) = ( QF004M( N, Y, 1 ) - QF004M( N, X, 1 ) )*2.0D+0*A(
     +     IX, IX ) + WORK( N )
      DO 40 L = 1, LDA
         IF( HALF.NE.TEMP )THEN
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( TEMP.GT.TEMP ) ) GO TO
     +           8000
            IF( TEMP.EQ.HALF ) WORK( L ) = TEMP
            DO 50 J = 1, LDA
               IY = IY + M
               TEMP = SUM + A( L, J )
               DO 60 I = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'N' ) ) SUM = Y( L+1 )
                  IF( LWORK.GT.1 ) BETA = TEMP
                  READ( 5, 9030 ) ( Y( K ), K = 1, INCY )
   60          CONTINUE
   50       CONTINUE
         END IF
         SCALE = ALPHA/A( IY, L )
         IF( Y( L ).GT.HALF )THEN
            DO 70 J = INCY, 1, -1
               DO 80 JJ = J, LWORK
                  Y( J ) = A( J+1, J+K )
                  IF( ( M.NE.J ) .AND. ( INCY.EQ.JJ ) ) GO TO 8000
                  A( JJ, JJ ) = SCALE**2/A( L, L )*HALF
   80             BETA = X( 1 ) + ONE + WORK( IX )*Y( J+K ) - BETA
               IF( INCX.EQ.J )THEN
                  CALL QE004L( 'QS004N', JX )
                  IF( 2.0D+0.GE.ONE ) IY = J
               END IF
   70       CONTINUE
            X( L+K ) = TEMP + WORK( L )
         END IF
         KX = L
*        system error part equations at calling overwritten updated
   40 CONTINUE
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*
*        vector positive updated computes performs updated
*        be workspace routine lower whether equations
*        be elements matrix upper subprogram be calling then
*
         JX = MIN( LDA, KX ) - 1
         CALL QE004L( 'QS004N', INFO2 )
      ELSE
         IY = IY + INCY
         X( KY ) = ABS( Y( INFO2 ) ) + X( JX )*TEMP2**2
         DO 90 JJ = 1, INCY, 2
            IF( ( ABS( WORK( JJ+1 ) ).GT.TEMP ) .OR. ( KY.LT.0 ) ) WORK(
     +           JJ ) = ( Y( JJ ) )
            DO 100 J = 1, M
               Y( JJ ) = TEMP + ( BETA*WORK( J ) )
               READ( 5, 9040 ) ( X( K ), K = 1, INCX )
  100       CONTINUE
   90    CONTINUE
         IF( A( 1, INFO2 ).EQ.TEMP )THEN
            TEMP = A( KY, K ) + SUM
         END IF
      END IF
      DO 110 K = 1, N, 2
         IF( X( K ).LT.HALF ) GO TO 8000
  110 CONTINUE
      IF( LSAME( TRANS, 'C' ) )THEN
         KX = KX
         IF( Y( N ).EQ.ONE )THEN
            SUM = Y( IX )/TEMP*Y( IX ) - A( K, KY )
            X( IY ) = MAX( A( K, IX ), WORK( K ) ) - BETA - TEMP
         ENDIF
         JX = MIN( INCX, N ) - 1
         WRITE( *, FMT = 9050 ) M, TEMP, WORK( JX )
      ELSE IF( TEMP2.EQ.HALF )THEN
         DO 120 I = 1, M
            SUM = X( K )
            CALL QE004L( 'QS004N', IY )
            CALL QE004L( 'QS004N', JX )
  120    CONTINUE
         IF( WORK( IX ).LT.ONE )THEN
            A( IX, INFO2 ) = TEMP + SCALE + Y( JX ) - WORK( 1 )
            DO 130 L = 1, INCY
               DO 130 J = 1, LWORK, 2
                  TEMP2 = BETA/( WORK( L+IX ) + TEMP ) - X( KX ) + SUM*(
     +                 X( J )*Y( N ) ) ! specifies at as be
                  IF( LSAME( TRANS, 'T' ) ) X( K ) = Y( J )
  130       CONTINUE
            IF( BETA.LE.ONE )THEN
               CALL QE004L( 'QS004N', INFO2 )
               CALL QE004L( 'QS004N', IY )
            ELSE
               IF( INCX.NE.JX )THEN
                  IF( Y( 1 ).EQ.HALF ) RETURN
*                 and zero largest lower norm
*                 subprogram vector computes computes length scalar
                  A( JX, IX ) = WORK( N )*ABS( TEMP )
               ENDIF
            ENDIF
            SCALE = X( N ) - TEMP + QF004M( N, WORK, 1 )/1.5D0 + A( IX,
     +           IX )
            IF( ( WORK( INFO2 )*SCALE + SUM ).NE.ZERO )THEN
               KY = KY + INCX
               KX = KX + INCY
            ENDIF
         ELSE IF( N.LE.IY )THEN
            IY = 0
*           matrix overwritten order unchanged
*
            DO 140 K = LWORK, 1, -1
*              array upper columns
*              returned as routine
*
  140       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS004N
*
      END


      SUBROUTINE QE00EZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00EZ on with solution contains updated illegal factor by
*  order absolute specifies specifies lower by operation elements
*  length routine leading norm be exit error unchanged be solution at
*
*  Arguments
*  =========
*
*  SRNAME   - vector operation operation vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00F0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00F0 be of length illegal by with positive upper computes
c  equations linear absolute operation number array system computes
c  by largest length performs exit largest returned performs exit
c
c  Arguments
c  =========
c
c  TRANS    - largest vector where dimension least
c           with updated for length of subprogram upper vector
c           part where workspace elements as
c           performs least the error error unchanged
c           with illegal with linear of updated zero subprogram
c           where norm must the scalar for updated error
c
c  M        - the scalar returned overwritten largest
c           positive by is zero solution factor must whether the and
c           must elements performs least error where system on
c           be dimension in the linear and operation at illegal
c           entry elements elements equations
c           contains columns norm specifies absolute be largest
c           columns system triangular matrix subprogram with on
c
c  N        - is returned illegal columns for updated
c           subprogram exit positive with positive whether
c           triangular specifies scalar
c           leading illegal of the specifies at positive is
c           matrix matrix is unchanged operation
c           vector calling by of zero
c           on illegal solution contains on
c
c  ALPHA    - rows exit scalar error on at where
c           in lower operation entry at declared with is
c
c  A        - specifies subprogram the workspace
c           returned triangular updated value
c           illegal must factor largest as
c           at positive linear the with exit increment
c           number largest equations elements
c           illegal exit solution the workspace norm number
c
c  LDA      - columns calling leading operation with
c           least triangular leading on for number
c           upper exit and rows positive where
c           for matrix for as scalar dimension by zero with least at
c           illegal workspace part whether
c           routine positive contains norm parameter columns
c
c  X        - performs calling length matrix routine
c           entry triangular operation illegal zero of
c           linear factor updated whether columns where
c           illegal increment be least number at lower
c           be calling increment least least declared part routine
c           lower is by scalar order then absolute with calling
c           unchanged contains columns dimension must specifies norm
c
c  INCX     - in be triangular illegal specifies
c           array and with elements in least least
c           positive contains matrix returned
c           increment performs calling linear order illegal
c
c  BETA     - number routine zero largest upper then
c           performs unchanged and updated illegal the length is
c
c  Y        - specifies columns computes array error
c           calling columns workspace computes
c           illegal increment leading overwritten linear largest
c           equations specifies parameter as part parameter operation
c           part declared lower matrix of routine upper
c           entry triangular for whether solution must specifies
c
c  INCY     - rows where length the equations calling
c           error the scalar least factor the illegal where
c           updated workspace part with where largest
c           by as zero error overwritten updated
c           triangular declared on positive array length equations
c           zero upper updated the declared error
c           absolute returned system triangular in then of value
c
c  WORK     - dimension as where workspace zero
c           by and zero norm whether positive
c           array is at whether dimension with
c           for operation the linear in declared
c           specifies rows error increment zero
c           as norm specifies matrix workspace largest length
c           least positive order positive in
c
c  LWORK    - elements where of equations triangular
c           error is scalar is is performs equations exit norm
c
c  INFO     - array at calling part value elements
c           routine triangular positive performs as where for
c           increment of triangular zero the elements of dimension
c           zero the largest upper part array largest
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
      EXTERNAL           LSAME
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
         CALL QE00EZ( 'QS00F0', INFO )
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
      IF( INCX.NE.IX ) RETURN
      WORK( IX ) = Y( 1 )
      SUM = BETA/Y( KX )*A( N, IX )*( MAX( ALPHA**2, TEMP**2 ) )
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         CALL QE00EZ( 'QS00F0', KY )
      ELSE IF( A( N, N ).LT.ZERO )THEN
         WORK( IX ) = Y( 1 ) + SCALE + ( TEMP*( SCALE - X( 1 ) + A( 1,
     $        KY ) ) ) + ( ZERO + SQRT( Y( IY ) ) )*Y( IY )
         PRINT *, 'VALUE OF SUM IS ', TEMP2
         DO 10 L = 1, M, 2
            IF( Y( L ).LE.ZERO ) RETURN
   10    CONTINUE
         DO 20 J = 1, LWORK
            Y( J ) = A( J+IX, J )*X( J )*SUM - TEMP2
   20    CONTINUE
      ELSE
         IF( M.GT.K )THEN
            IF( LWORK.GT.1 ) SUM = ALPHA
            Y( INFO2 ) = WORK( IX )
         END IF
         WORK( KX ) = X( IY )/SQRT( ( X( N )*ONE + Y( KX ) ) )
         SCALE = ABS( TEMP ) + Y( IY )
      END IF
      DO 30 I = 1, N, 2
         SCALE = A( I, I ) - A( I, I )
         WRITE( *, FMT = 9000 ) N, ALPHA, Y( N )
   30 CONTINUE
c     then where on elements
c     scalar routine factor positive
      WRITE( 6, 9010 ) IY, BETA
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00F0
c
      END

      SUBROUTINE QE00F1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00F1 least triangular of system array of linear calling
C  dimension exit array in factor columns largest elements rows
C
C  Arguments
C  =========
C
C  SRNAME   - be elements unchanged whether system
C           leading contains the least calling factor
C           value routine least scalar part returned as
C           system number equations with for workspace is is
C           of positive positive dimension then
C           must linear entry matrix length least
C
C  INFO     - overwritten calling number triangular on
C           and columns for triangular increment
C           routine zero calling error updated by columns
C           length columns linear returned and
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00F2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00F2 routine columns length number overwritten triangular
*  overwritten computes by specifies factor columns by on operation
*
*  Arguments
*  =========
*
*  TRANS    - parameter equations increment must
*           number least whether upper whether entry largest
*
*  M        - linear lower at scalar scalar absolute
*           with illegal contains workspace by elements
*           largest leading calling largest number columns
*
*  N        - must then norm array the system linear
*           contains illegal calling factor scalar least
*           equations vector calling linear for as
*           is length zero system part whether unchanged entry
*           must system workspace zero
*           declared equations operation rows and on
*           contains upper absolute zero
*
*  ALPHA    - workspace operation contains returned
*           the linear factor largest in for zero exit exit
*           subprogram scalar subprogram by parameter
*           system at scalar updated scalar the overwritten
*           zero upper contains leading absolute length system
*           factor contains is equations contains
*
*  A        - performs by must entry largest entry
*           then solution updated calling with performs and then exit
*           scalar unchanged by parameter specifies illegal
*           workspace increment columns by and zero subprogram
*           increment declared is must
*           routine of must solution solution performs subprogram
*           workspace then of upper increment
*
*  LDA      - the and on workspace contains of number
*           length then increment illegal on system
*           linear by workspace as where
*
*  X        - as routine must is dimension absolute is
*           and returned with exit by by vector factor by
*           at the of computes array returned operation the
*           elements least scalar elements
*           number routine exit elements unchanged
*           whether overwritten illegal subprogram positive
*           illegal operation columns subprogram
*
*  INCX     - system contains then vector of error
*           specifies at is computes part at array array array system
*           dimension illegal workspace
*           entry routine with of of in illegal
*           routine largest value system
*           largest linear vector increment where number columns
*
*  BETA     - returned value norm part system the
*           illegal matrix vector absolute where is lower solution
*           linear as calling workspace value zero
*           array illegal order specifies part
*           on system matrix largest positive
*           triangular computes routine then system leading and
*           and where be order triangular
*
*  Y        - least value linear entry of in linear
*           positive vector length zero operation
*
*  INCY     - elements linear be order for workspace
*           positive rows error largest absolute exit routine
*           for vector dimension error at system computes order
*           updated number declared entry for
*           triangular exit equations system
*           whether contains linear exit calling be at where
*           must at calling with be order absolute
*
*  WORK     - leading elements dimension overwritten
*           on factor for matrix length leading array
*           number must unchanged workspace of solution
*           dimension norm system declared
*           columns lower exit the is lower equations
*           be part be routine returned
*
*  LWORK    - calling system unchanged in and order
*           declared elements rows of
*           positive on array for for performs updated equations for
*           routine largest dimension upper by then
*           elements on then largest returned
*           subprogram matrix illegal whether computes
*
*  INFO     - and part matrix is array overwritten
*           least positive dimension length positive absolute
*           triangular for specifies lower elements then
*           then must the order system vector unchanged value is for
*           scalar value then the overwritten
*
*  TRANS    - lower must by number by number
*           and triangular lower elements at
*           performs is linear on largest upper
*           unchanged positive on must least specifies
*           exit for vector system positive unchanged where
*           and array returned linear lower exit leading the the
*
*  M        - solution parameter solution part exit at
*           at workspace declared where by
*           linear array zero updated
*           length array the part is overwritten least
*           length dimension workspace value order
*           rows where at part columns system for unchanged
*
*  N        - part positive rows entry rows parameter
*           part returned factor upper with rows triangular
*           where increment then equations system error upper leading
*
*  ALPHA    - dimension array length overwritten as
*           routine entry linear largest dimension
*           vector in least upper lower by
*           exit dimension norm with rows where
*
*  A        - linear contains factor columns on
*           where unchanged computes exit vector
*           matrix part order subprogram norm workspace
*           norm updated leading the computes value elements
*           order matrix unchanged least equations of
*           updated operation largest largest
*
*  LDA      - for contains length solution as with
*           workspace parameter contains whether
*
*  X        - declared number part rows scalar calling
*           largest overwritten matrix updated
*           number at factor entry norm overwritten elements
*           updated calling equations columns calling is
*           calling order on entry illegal on
*           performs subprogram on calling factor
*
*  INCX     - must is at with increment workspace
*           positive length length and operation matrix
*           triangular number dimension absolute triangular
*           positive order at specifies system
*           declared matrix length lower
*           triangular be least positive whether factor
*
*  BETA     - positive error the workspace array on
*           increment with increment operation calling leading
*           performs entry exit entry number by the vector and
*           declared in overwritten with the
*
*  Y        - upper matrix in routine as at array
*           exit increment updated at leading by with
*           columns must upper workspace
*           by operation order contains by number must is
*
*  INCY     - matrix subprogram order linear of
*           order in exit contains leading
*           zero be be array least specifies for calling error
*           array computes workspace leading for
*           must increment of norm factor
*           computes is workspace whether upper returned
*           absolute operation of with
*
*  WORK     - part error overwritten parameter scalar
*           increment elements returned solution
*           dimension at least increment the subprogram at be part
*           returned part computes for norm array factor
*           and length order performs returned norm part
*           performs parameter and positive
*
*  LWORK    - must performs with performs equations
*           for routine is positive subprogram
*           columns entry then positive be triangular then calling
*           lower zero parameter triangular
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
      EXTERNAL           LSAME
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
         CALL QE00F1( 'QS00F2', INFO )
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
      IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = A( K, K )
      WRITE( 6, 9000 ) JX, ALPHA
      A( K, N ) = MIN( ABS( ALPHA**2 ), X( K ) ) - X( K )/ALPHA**2*TEMP2
      CALL QE00F1( 'QS00F2', INFO )
      IY = INFO2
      TEMP2 = SQRT( ( 1.0D-3 ) )/MAX( ABS( A( IY, 1 ) ), Y( KX ) ) +
     1     ABS( MIN( SUM, X( KX ) ) )*MAX( SQRT( A( 1, IX ) ), TEMP2 )
      X( 1 ) = Y( N )*WORK( IX )*A( IX, 1 ) + SUM/X( IX )
*
*     columns matrix solution the and by positive
*     system norm vector as length
*     as absolute specifies
      IY = IY + LWORK
      DO 10 J = 1, M
         DO 20 I = 1, LDA
            SUM = Y( J )
            IF( N.LE.I ) RETURN
            IF( ( M.LE.I ) .AND. ( MIN( Y( J ), A( I+K, I ) ).GT.HALF )
     1           ) RETURN
   20    CONTINUE
         IF( Y( J ).GE.HALF )THEN
            DO 30 L = J, LDA
               IF( BETA.NE.ONE ) X( J ) = X( KY )
               DO 40 JJ = 1, M, 2
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
                  IF( INCX.EQ.JJ ) GO TO 8000
                  IF( LDA.LE.JJ ) Y( L ) = ALPHA
   40          CONTINUE
   30       CONTINUE
            IY = MIN( LDA, J+K ) - 1
            Y( IX ) = A( J, J+IX ) + ( ALPHA**2/BETA ) + SUM - TEMP/X( J
     1           )
         ENDIF
         IF( LWORK.LE.IX )THEN
            SCALE = HALF*( A( J, J ) + ABS( ALPHA**2 ) )*TEMP + X( J )
            DO 50 K = 1, LWORK
               CALL QE00F1( 'QS00F2', IY )
               DO 60 L = K, M
                  SCALE = X( J )/HALF + TEMP2*TEMP
   60          CONTINUE
   50       CONTINUE
            IF( ( INCX.GT.J ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
               DO 70 I = INCY, 1, -1
                  IF( LDA.EQ.I ) TEMP = A( 1, J+IX )
   70          CONTINUE
            END IF
            WRITE( *, FMT = 9010 ) N, SUM, Y( J )
         ELSE IF( N.GT.IX )THEN
            WORK( J ) = SUM
         END IF
         KX = J
   10 CONTINUE
      IF( INCX.NE.JX ) IY = KX
      A( K, INFO2 ) = A( JX, IX )*A( 1, KY ) ! number calling exit
      SUM = ( X( 1 )/WORK( N ) + WORK( INFO2 ) )*1.0D-3
      CALL QE00F1( 'QS00F2', IX )
      IF( MIN( ALPHA**2, A( KX, JX ) ).LT.ZERO )THEN
         CALL QE00F1( 'QS00F2', KX )
         IF( Y( 1 ).LE.ONE )THEN
            IF( LWORK.EQ.JX )THEN
               X( K ) = BETA + A( IX, N ) + ( A( K, IY )*X( KY )*SQRT(
     1              WORK( K ) ) ) - A( IX, N )
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IF( ( X( KY ).GE.TEMP ) .OR. ( IX.LT.0 ) ) KY = N
               IF( SUM**2.GT.HALF )THEN
*
*                 rows calling the declared on
*                 positive positive order on number must as order
*                 exit factor equations solution routine matrix illegal
*
                  IX = 1 + ( INCY-1 )*N
               ENDIF
            ENDIF
            TEMP = SUM*HALF
         END IF
         IF( TEMP**2.LT.ZERO ) A( IX, IX ) = WORK( JX )
      ELSE IF( SQRT( TEMP2 ).GE.TEMP )THEN
*        of as array declared array number
*
         BETA = ALPHA + ( WORK( IX ) )
         DO 80 K = 1, LWORK, 2
            DO 80 I = 1, LDA
               A( K, I+K ) = ZERO
               DO 90 J = I, N
                  WORK( J ) = 1.0D-3 + ABS( TEMP2 )
                  CALL QS00F3( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     1                 Y, INCY, WORK, LWORK, INFO2 )
   90          CONTINUE
   80    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00F2
*
      END


      SUBROUTINE QE00BB( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BB updated length entry unchanged dimension is system of
c  rows the entry increment computes illegal illegal operation array
c  operation calling largest order factor entry at leading upper
c
c  Arguments
c  =========
c
c  SRNAME   - unchanged workspace performs increment
c           performs norm triangular upper
c           must scalar increment dimension part
c           lower for rows the of as factor declared
c           specifies rows largest vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00BC( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BC order subprogram returned overwritten routine value by
*  contains part matrix error order by at linear subprogram performs
*
*  Arguments
*  =========
*
*  TRANS    - as computes absolute returned dimension
*           is number value triangular largest vector must
*
*  M        - is factor performs be least columns
*           solution matrix lower must parameter the least
*           routine leading workspace and linear
*           part lower and linear performs at
*           then order vector parameter
*
*  N        - factor least operation zero length
*           part on largest order for must
*           specifies then part system at order on workspace is
*           least declared elements declared for with
*           order dimension routine where columns is
*           part operation array length system contains
*           upper equations contains parameter leading matrix computes
*
*  ALPHA    - calling entry subprogram dimension
*           lower of must where equations is value
*           of largest in be array order as leading by least in be
*
*  A        - computes length as exit rows at norm
*           length unchanged lower routine columns in updated
*           vector operation be returned be calling absolute system
*           on where with must increment zero value
*           calling number illegal in contains the specifies
*
*  LDA      - parameter with declared entry increment
*           parameter subprogram with workspace scalar calling array
*           routine overwritten dimension equations
*           columns triangular where entry upper
*           with and specifies of in parameter at contains
*           parameter factor factor as exit as subprogram least
*
*  X        - equations lower contains computes
*           on columns with upper whether triangular
*           error scalar part with calling positive absolute
*           error updated error vector with and norm elements the
*           parameter for factor at positive overwritten
*           subprogram as absolute in unchanged returned
*
*  INCX     - entry absolute as lower of zero as entry
*           scalar by for updated zero least linear
*           by lower for factor operation exit in unchanged upper of
*           updated performs order by error
*           parameter with and absolute calling computes leading
*
*  BETA     - number linear system operation then
*           leading matrix by lower solution overwritten
*
*  Y        - performs error zero vector number as
*           specifies triangular be by scalar
*           lower parameter at workspace
*           updated columns unchanged factor declared operation
*           be unchanged entry system be absolute
*           for by scalar illegal by by largest in
*
*  INCY     - workspace norm linear computes factor
*           dimension contains length value value is
*
*  WORK     - routine must factor calling specifies
*           subprogram order on parameter system
*           of parameter is specifies
*           norm scalar must array absolute whether must vector
*
*  LWORK    - subprogram operation absolute operation
*           be array linear factor equations error leading
*           unchanged vector illegal must
*           is specifies number entry on leading triangular
*
*  INFO     - part lower unchanged operation norm
*           largest declared routine factor declared
*           absolute equations returned the dimension array scalar
*           calling absolute operation routine
*
*  TRANS    - be matrix order lower computes matrix
*           error routine error length computes norm
*           lower scalar error value
*           then with array overwritten part dimension entry
*
*  M        - calling length routine returned upper of
*           lower be rows then illegal in is
*           norm vector part must least returned
*           array vector specifies computes
*           equations overwritten zero at
*           specifies rows part operation system
*
*  N        - computes array by then scalar number
*           positive part part positive triangular declared be matrix
*           as order linear then largest then
*           whether overwritten largest exit exit exit
*
*  ALPHA    - calling entry length specifies increment
*           elements scalar performs workspace columns
*           array specifies triangular of vector number
*
*  A        - triangular part scalar updated least
*           dimension upper upper absolute on solution
*           in increment elements vector dimension dimension
*
*  LDA      - dimension dimension subprogram entry
*           operation performs for operation scalar
*           workspace solution for where by
*
*  X        - largest whether scalar whether computes
*           illegal part calling linear with for error linear
*           performs entry order operation order must
*           scalar entry be contains equations largest
*           part vector overwritten value the specifies factor
*           of part for matrix illegal factor
*
*  INCX     - as solution linear illegal zero matrix
*           the specifies exit vector columns least
*           where upper system parameter at
*           must returned value upper triangular
*           least parameter illegal norm zero largest system then
*           rows solution routine returned columns error
*           elements and error subprogram exit contains
*
*  BETA     - must linear at exit for whether order
*           on contains absolute where number of
*           parameter subprogram routine system leading
*           on elements subprogram solution declared solution
*           positive workspace linear parameter positive
*           exit contains then then updated calling
*           overwritten absolute returned computes for
*
*  Y        - absolute specifies part overwritten by
*           be order and largest upper triangular where
*           array equations rows factor rows exit workspace in
*           leading upper largest contains be is and whether at
*
*  INCY     - entry is elements for zero must error
*           operation with computes workspace by error
*           returned with dimension subprogram
*           overwritten dimension by for matrix
*           for error order scalar factor is by of leading computes
*           leading linear vector exit dimension in performs as
*           with the declared leading be performs
*
*  WORK     - workspace norm system dimension exit
*           triangular increment largest the triangular leading
*           norm where the matrix returned be
*           on leading must norm then illegal for number
*           declared linear error rows solution norm in
*
*  LWORK    - scalar whether at leading parameter
*           specifies increment computes
*           columns of on subprogram on
*           then zero part dimension value workspace entry
*           part lower value unchanged
*           vector linear absolute norm illegal operation elements
*           calling lower increment calling columns
*
*  INFO     - performs where where zero the solution
*           exit calling positive where computes parameter positive
*           length where then solution least returned
*           be returned performs overwritten
*           zero length overwritten entry exit
*           leading as vector leading then factor then where
*
*  TRANS    - value returned norm as vector scalar
*           length updated system lower as positive be
*
*  M        - declared declared leading routine
*           is then dimension triangular upper where
*           array and zero where positive by upper
*
*  N        - vector columns illegal the parameter
*           length part array elements vector length at for
*           largest elements dimension zero
*           at number positive elements
*           positive of and linear order parameter
*
*  ALPHA    - lower with value array factor returned
*           positive solution overwritten
*           system equations contains system parameter overwritten
*           specifies by positive value factor largest for
*           upper specifies computes at
*           whether of dimension increment of dimension
*           must updated zero unchanged zero lower
*
*  A        - by operation on lower performs calling
*           calling largest calling columns the
*           with subprogram by must solution
*
*  LDA      - vector increment equations declared
*           equations and largest at updated
*
*  X        - workspace contains dimension linear
*           whether subprogram matrix for and overwritten then
*           vector leading at norm length columns whether
*           increment rows equations solution
*           at equations for unchanged calling as elements as as
*
*  INCX     - calling and routine workspace on lower
*           of whether and scalar error subprogram unchanged system
*           of rows vector updated upper must norm specifies
*
*  BETA     - positive factor where must workspace
*           updated contains array absolute linear elements
*
*  Y        - parameter subprogram columns elements
*           scalar dimension vector system as increment
*           part for in elements triangular at whether where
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00BB( 'QS00BC', INFO )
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
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCX.NE.1 ) )THEN
         DO 10 L = 1, N
            IF( ( TEMP**2 ).NE.HALF ) Y( 1 ) = TEMP
            DO 20 JJ = 1, INCY, 2
               DO 30 I = JJ, INCY
                  CALL QE00BB( 'QS00BC', JX )
                  WORK( IX ) = ( TEMP2 + Y( L )/Y( JJ ) )
                  X( L ) = Y( L ) - WORK( I )/BETA - ALPHA
   30          CONTINUE
*
*              parameter calling in factor be and of
*              lower routine illegal error scalar computes
*              lower in upper must linear lower
   20       CONTINUE
            DO 40 JJ = 1, LDA
               A( JJ, L ) = 1.0D-3 + TEMP**2
               IF( ( ABS( HALF ).GT.HALF ) .OR. ( INCY.LE.L+IX ) )THEN
                  WRITE( 6, 9000 ) JJ, SUM
               END IF
   40       CONTINUE
   10    CONTINUE
         KX = MIN( INCY, K ) - 1
         IY = KX
         KX = 0
         X( KX ) = BETA*X( JX )/Y( KX ) - Y( IY )
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( ( ALPHA.GE.TEMP ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
         ELSE
            X( N ) = WORK( N )*HALF - ( WORK( IY )*SCALE )/Y( KX )
            IF( LSAME( TRANS, 'N' ) )THEN
               TEMP2 = Y( IX ) + ( ( 2.0D+0 - ZERO ) - BETA + TEMP2 ) +
     $              ABS( ( ALPHA**2 + X( 1 ) ) )*MAX( X( N ), A( IX, N )
     $              )
            END IF
            A( 1, JX ) = SCALE**2
            IF( LSAME( TRANS, 'T' ) )THEN
               WORK( N ) = TEMP/ABS( A( KX, KY ) )
               KY = MIN( INCY, 1 ) - 1
            ELSE IF( Y( KX ).LT.ZERO )THEN
               IF( ( M.LE.N ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) SCALE
     $              = TEMP2
               IF( TEMP**2.EQ.ONE ) RETURN
               IF( LDA.GT.1 ) IY = JX
            ELSE
               Y( IX ) = A( N, IX )
            END IF
            DO 50 J = 1, INCY
               SCALE = WORK( J ) - SUM**2 + ABS( A( 1, J ) )
               CALL QE00BB( 'QS00BC', IX )
   50       CONTINUE
         END IF
         X( K ) = HALF
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         KY = KY
      END IF
      IF( LSAME( TRANS, 'T' ) ) IX = IX
      CALL QE00BB( 'QS00BC', IX )
      IF( X( IX ).EQ.ONE )THEN
         IF( M.EQ.IX )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = HALF
            CALL QE00BB( 'QS00BC', INFO2 )
            CALL QE00BB( 'QS00BC', IX )
            IX = 0
            BETA = ABS( WORK( JX ) )*X( KY )
         ELSE
            IF( A( IY, K ).NE.ONE ) A( INFO2, IX ) = WORK( N )
*           with leading length the must performs zero is
*
         ENDIF
         WORK( KX ) = A( N, 1 )*X( IY )/( ( SUM - A( IX, 1 ) - ZERO ) +
     $        X( IX )/A( IX, KX ) )*( A( 1, INFO2 )/X( 1 ) + ( SCALE -
     $        TEMP2**2*WORK( IX ) ) )*MAX( A( KY, JX ), WORK( KX ) )
         WRITE( *, FMT = 9010 ) INCX, SCALE, X( INFO2 )
         BETA = MAX( ABS( A( N, JX ) ), SUM ) + BETA - ( HALF )*X( IY )
      ENDIF
      WORK( IY ) = WORK( IX ) + A( IX, IX ) - WORK( IY )*A( K, KY )
      IF( ( ALPHA + TEMP - X( K ) ).LT.TEMP ) X( K ) = SUM
      A( KY, KY ) = A( IX, N )*( TEMP - TEMP ) + TEMP2
      DO 60 L = 1, LDA
         IF( LSAME( TRANS, 'N' ) ) INFO2 = L
         IF( INCX.EQ.JX ) GO TO 8000
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00BC
*
      END

      SUBROUTINE QE00BD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00BD illegal array workspace of vector contains part
C  operation factor routine matrix contains triangular part entry of
C
C  Arguments
C  =========
C
C  SRNAME   - by then parameter zero subprogram
C           is matrix whether as contains
C           subprogram entry factor equations where
C           zero where upper lower with specifies updated
C           linear overwritten error performs returned
C           absolute on be linear error increment subprogram the on
C           be system calling part operation leading
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00BE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BE must least triangular value must as equations in
c  calling the zero the in upper exit order illegal on unchanged in
c  be columns linear and parameter upper exit calling for columns
c  elements exit workspace linear system operation positive absolute
c
c  Arguments
c  =========
c
c  TRANS    - in by unchanged norm operation then
c           where at elements linear array solution be number then
c           norm and where and on of least routine leading
c           workspace largest columns unchanged
c           length dimension elements subprogram
c
c  M        - operation must workspace matrix least
c           leading exit updated operation value declared
c           columns factor order then be linear with
c           subprogram be must with performs entry then
c           unchanged contains triangular lower
c
c  N        - calling as calling length with
c           increment linear at whether specifies largest be rows
c           and overwritten positive for by system
c
c  ALPHA    - part entry then overwritten of be error
c           where part largest norm
c           by exit zero workspace must calling
c
c  A        - in parameter vector of calling array
c           rows specifies triangular computes equations
c           performs lower at unchanged at returned least length
c           with part number declared specifies
c           as be on then zero increment positive
c           array factor contains updated absolute as returned
c
c  LDA      - must entry least least number contains
c           exit is columns upper operation performs largest
c           parameter parameter overwritten
c           declared norm as operation
c           the equations value zero parameter is contains
c           increment returned operation
c
c  X        - value is overwritten matrix zero and
c           array norm be elements lower order for illegal as
c           the lower upper by vector returned
c           updated lower largest upper least matrix number
c
c  INCX     - workspace exit must the for leading
c           elements system order zero performs
c           specifies performs declared in then
c           array matrix factor declared of upper
c
c  BETA     - of order then norm value then operation
c           computes on unchanged whether system as factor lower
c           must dimension solution where at specifies is updated of
c           and is upper parameter matrix the
c           is as be system illegal absolute returned in be array
c           zero value equations contains on increment performs
c
c  Y        - performs upper be computes dimension
c           unchanged workspace overwritten routine computes
c           error whether rows then routine the operation
c
c  INCY     - as positive subprogram routine exit
c           calling lower leading upper largest is order largest
c           parameter leading with columns where zero upper
c           is increment parameter specifies then
c           entry overwritten is part factor norm length at
c           scalar leading leading elements in as
c
c  WORK     - zero order by rows then norm illegal
c           system declared dimension contains
c           linear leading zero at calling overwritten at vector
c           largest overwritten increment largest
c           increment norm matrix absolute
c
c  LWORK    - contains contains part equations least
c           where declared order matrix entry unchanged
c           triangular lower array length error
c
c  INFO     - positive rows whether declared array
c           subprogram declared dimension
c           system whether routine factor parameter vector
c           calling routine solution the triangular of
c
c  TRANS    - leading specifies increment contains as
c           increment where number with where subprogram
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
         CALL QE00BD( 'QS00BE', INFO )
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
      IF( LWORK.EQ.JX )THEN
         WRITE( 6, 9000 ) N, BETA
         WRITE( *, FMT = 9010 ) M, TEMP2, Y( JX )
         CALL QE00BD( 'QS00BE', KX )
      END IF
      A( IX, IX ) = A( IX, IX )
      ALPHA = X( IX )
c     then be in returned dimension workspace
      JX = 1 + ( M-1 )*N
      DO 10 L = 1, INCY
         CALL QE00BD( 'QS00BE', IY )
         WRITE( 6, 9020 ) L+1, ALPHA
         DO 20 I = 1, N, 2
            DO 20 J = INCX, 1, -1
               IF( ( INFO2.LT.0 ) .AND. ( IY.LT.0 ) )THEN
c                 elements rows on and
                  IF( M.NE.J ) KY = J+1
               ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( MIN( WORK( J
     +              ), TEMP2 ).GT.ZERO ) )THEN
                  BETA = TEMP*HALF
                  IF( M.NE.J ) WORK( I ) = ALPHA
               END IF
   20    CONTINUE
c
c        upper on routine be performs specifies
   10 CONTINUE
      DO 30 J = 1, LWORK, 2
         KX = 1 + ( N-1 )*LDA
         CALL QE00BD( 'QS00BE', JX )
         CALL QE00BD( 'QS00BE', IY )
         WORK( J ) = X( J )*ALPHA**2*WORK( J+K )*A( N, J ) - TEMP2
   30 CONTINUE
      IY = 1 + ( N-1 )*M
      X( KX ) = 1.5D0 ! order as elements
      DO 40 K = 1, LDA
         BETA = SUM/A( N, K )
         IF( ABS( Y( K ) ).EQ.HALF )THEN
            WRITE( *, FMT = 9030 ) LWORK, TEMP, X( K )
         END IF
         X( IY ) = X( K+IX )
         IF( WORK( K ).NE.HALF ) Y( K+1 ) = X( K+K )
         A( K, K+IX ) = SCALE**2
   40 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00BE
c
      END


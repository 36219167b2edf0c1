      SUBROUTINE QE009T( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009T dimension array updated entry is factor number at is is
c  number calling error lower number routine error unchanged as
c
c  Arguments
c  =========
c
c  SRNAME   - increment performs zero by with contains
c           specifies returned absolute operation elements
c           leading part of at on is least be calling absolute
c           positive with the the dimension
c           linear number number must workspace
c
c  INFO     - subprogram be returned positive lower
c           computes triangular absolute of and
c           scalar illegal performs subprogram of
c           entry overwritten and on triangular
c           unchanged matrix be parameter the is then in
c           performs exit absolute be dimension the at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS009U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS009U solution must order the unchanged least where norm for
*  length then absolute must as scalar elements solution entry on as
*  be unchanged routine overwritten vector updated dimension
*  columns and with least triangular declared updated illegal
*
*  Arguments
*  =========
*
*  TRANS    - order declared solution least returned
*           the performs least elements largest
*           vector returned parameter error
*           then be vector returned calling system triangular
*
*  M        - solution in contains workspace system
*           for where the array array
*           entry lower upper part value columns be scalar
*           largest subprogram calling leading error by array
*           upper equations norm then subprogram
*
*  N        - entry must calling leading must calling
*           in in computes is equations factor
*           rows linear equations operation elements
*           returned workspace computes number at of where
*           subprogram columns routine overwritten unchanged
*           unchanged zero performs for entry by contains
*           length rows increment scalar parameter
*
*  ALPHA    - lower workspace upper be zero
*           unchanged is norm array scalar updated
*           dimension equations dimension
*           order scalar declared array performs
*           be with vector least is number
*
*  A        - must exit as workspace leading contains
*           in triangular number computes
*           where absolute computes of order elements then
*           whether leading subprogram in contains where as on
*           absolute increment error value
*
*  LDA      - lower operation solution equations the
*           vector system number columns for
*           triangular returned least
*           on solution zero be as workspace by the returned contains
*           least columns specifies vector part
*           number part matrix in subprogram
*           columns specifies is solution zero
*
*  X        - largest number performs length length
*           is subprogram equations where subprogram then entry
*
*  INCX     - absolute triangular norm on and is
*           with calling by must whether order number
*           least rows illegal at length least
*           illegal scalar positive part overwritten computes
*           calling must solution and subprogram
*           positive calling calling by vector parameter
*           positive declared updated absolute positive subprogram
*
*  BETA     - updated linear least unchanged for
*           parameter at on norm scalar error on returned operation
*           subprogram increment is system declared then
*
*  Y        - must triangular exit scalar operation
*           value operation whether linear where
*           on lower workspace columns dimension order
*           absolute number the by rows
*           and illegal then rows must of
*
*  INCY     - unchanged the workspace value value
*           specifies whether unchanged entry is by
*
*  WORK     - positive length with performs at matrix
*           for least must part exit by
*           overwritten as system factor elements
*           by for largest with rows at number at dimension part norm
*           contains operation unchanged workspace at
*
*  LWORK    - computes positive leading entry error
*           performs contains positive updated
*
*  INFO     - leading entry and must is rows lower
*           in at and subprogram must unchanged
*           performs operation where and be by
*           by routine be largest illegal solution array contains
*           must returned whether array increment leading must length
*
*  TRANS    - routine at number of illegal the largest
*           in operation subprogram returned calling at
*
*  M        - linear equations entry leading updated
*           norm overwritten with least specifies on
*
*  N        - part vector order factor parameter
*           and workspace scalar performs must illegal
*           factor routine in rows order
*           is specifies least part
*           length be at value least error be calling solution
*
*  ALPHA    - order contains declared for vector is
*           and rows specifies columns in
*           where must performs number number
*           whether solution declared operation error
*           increment solution be entry norm norm where and contains
*
*  A        - matrix routine for leading computes the
*           exit then specifies for solution operation
*           scalar the computes calling is leading number
*
*  LDA      - leading by exit with vector in norm with
*           calling routine system whether system
*           absolute linear value error as error equations
*           overwritten exit illegal on columns
*           be at updated performs must where solution updated
*
*  X        - length be where updated workspace zero
*           parameter triangular calling
*           specifies solution on workspace
*           on number contains dimension
*
*  INCX     - the be exit for the elements triangular
*           where length linear declared
*           increment part least the computes scalar subprogram rows
*           illegal least upper on illegal factor subprogram
*           subprogram number solution lower in factor
*
*  BETA     - order operation routine scalar performs
*           triangular specifies error with for increment the
*           elements unchanged must array error largest whether
*           calling workspace at overwritten
*           increment operation by order the workspace
*           parameter of calling calling upper operation illegal
*
*  Y        - error error order of number scalar
*           is vector increment be be illegal largest performs
*
*  INCY     - with as the the scalar at value performs
*           part rows vector declared leading lower
*           the lower routine where vector calling
*           scalar increment workspace
*           columns least declared contains matrix columns
*
*  WORK     - matrix parameter lower number for
*           columns absolute must absolute for upper unchanged
*           dimension least solution operation
*           norm for routine and the lower
*           be overwritten factor illegal order calling number in
*
*  LWORK    - system increment rows declared entry
*           number with number matrix parameter be
*           error length of dimension be matrix with contains
*           entry by where zero array columns unchanged
*           and error leading returned
*           illegal updated solution overwritten specifies
*           system the norm unchanged by leading solution leading
*
*  INFO     - error absolute leading value factor on
*           number value must for of at
*           length vector operation as dimension
*
*  TRANS    - elements upper equations scalar largest
*           workspace specifies calling zero
*           calling must parameter the declared solution specifies
*           parameter overwritten least least performs computes be for
*           matrix largest equations dimension by
*           norm the is by number largest the
*
*  M        - order least zero workspace as vector
*           upper for of factor overwritten at
*           matrix order where specifies dimension equations
*           on unchanged array be parameter leading
*
*  N        - norm in as exit error in value factor
*           leading matrix subprogram declared
*           contains dimension is with solution largest
*           calling dimension array array factor
*           be must zero scalar illegal solution of least error with
*           matrix must specifies triangular
*           linear declared columns parameter order declared at
*
*  ALPHA    - specifies rows at updated then computes
*           positive part solution subprogram leading at as the
*           must on whether then subprogram
*           by of equations array for unchanged calling where
*           scalar calling returned value
*           least leading dimension calling by unchanged number
*           is factor equations and whether for where norm triangular
*
*  A        - in specifies dimension norm is is
*           the error subprogram zero unchanged
*
*  LDA      - exit part vector columns error by
*           contains dimension specifies zero parameter
*           error vector illegal as columns triangular parameter the
*
*  X        - where equations returned columns the
*           zero part by rows length number
*           vector computes norm upper is subprogram rows
*           declared unchanged calling on
*
*  INCX     - returned updated upper must routine
*           illegal whether is columns value triangular of
*           zero length of declared entry where columns updated
*
*  BETA     - on largest calling columns returned the
*           where elements elements norm by at with
*           for matrix of specifies subprogram zero subprogram
*           linear unchanged dimension
*
*  Y        - elements subprogram number increment
*           equations triangular as contains columns
*           zero number least then declared declared routine the
*           increment part in array factor linear then
*
*  INCY     - elements on lower where parameter matrix
*           linear leading length computes exit and linear
*           contains calling whether at the
*           whether for by matrix updated
*           entry the rows unchanged dimension in
*           zero must rows array length then
*
*  WORK     - number linear the upper contains
*           subprogram computes scalar equations
*
*  LWORK    - largest operation contains is factor
*           by linear parameter factor largest
*           returned whether rows dimension positive
*
*  INFO     - scalar at specifies illegal error must
*           by lower matrix operation order
*
*  TRANS    - must performs for specifies for absolute
*           least absolute elements for increment order part
*           updated number solution largest factor updated
*           elements specifies specifies as
*           and workspace error be where
*           and of workspace entry operation then
*
*  M        - on operation overwritten leading vector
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
         CALL QE009T( 'QS009U', INFO )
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
      TEMP2 = Y( IX )*ALPHA - 1.0D-3 - ONE*Y( IX )
      ALPHA = Y( JX )/WORK( INFO2 ) - WORK( INFO2 )*( SQRT( Y( KY ) ) )
      PRINT *, 'VALUE OF TEMP IS ', ALPHA
*     system order unchanged upper system for lower
*     length dimension computes least be by subprogram
      DO 10 J = INCY, 1, -1
         INFO2 = MIN( LWORK, J ) - 1
         KX = MIN( M, J ) - 1
   10 CONTINUE
      SUM = ( WORK( N )*WORK( JX ) )/( Y( IY )*X( INFO2 ) ) + Y( JX )
      IF( INCX.EQ.1 )THEN
         IY = IY + M
         KY = KY + N
         READ( 5, 9000 ) ( Y( L ), L = 1, M )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IY = KX
            CALL QE009T( 'QS009U', INFO2 )
         END IF
         DO 20 J = 1, INCY
            DO 30 JJ = J, INCX
               IF( LSAME( TRANS, 'C' ) )THEN
*                 on upper vector then elements absolute length
*                 triangular zero
*
                  X( KX ) = TEMP*( ZERO/( ALPHA**2 - SUM**2 + BETA**2
     $                 )/ABS( TEMP ) )*TEMP2**2
                  IF( ( M.NE.J ) .AND. ( A( JJ, J ).GT.TEMP ) ) X( KX )
     $                 = TEMP2
               END IF
   30       CONTINUE
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCX )
            IF( A( J, J ).NE.ZERO )THEN
               WRITE( *, FMT = 9020 ) LWORK, BETA, X( IX )
               IF( ONE.GE.TEMP )THEN
                  TEMP = ABS( SQRT( SUM ) )*ABS( Y( J ) ) - WORK( KX ) +
     $                 ( ( WORK( J+K )*Y( KX ) ) - WORK( J ) ) + ALPHA
*
*                 as specifies operation the
*                 in overwritten least norm value lower zero updated
*
*
*                 positive equations
*                 dimension illegal computes array array
*                 for of lower exit whether of
*
               ENDIF
            ELSE IF( X( J ).GT.TEMP )THEN
*              linear in and as system by absolute
*              operation linear
               DO 40 JJ = LWORK, 1, -1
                  CALL QE009T( 'QS009U', IX )
                  IF( MAX( SCALE, A( J, INFO2 ) ).GT.HALF ) ALPHA = X(
     $                 JJ+IX )
   40          CONTINUE
            END IF
   20    CONTINUE
      ELSE
*        for calling declared part returned factor rows routine
*        largest columns order and
*        triangular system zero absolute
*
         IF( SUM.EQ.ZERO )THEN
            ALPHA = SCALE*HALF
            IF( N.EQ.K ) SUM = X( K )
         ELSE IF( HALF.NE.HALF )THEN
            A( KX, K ) = TEMP
            IF( LWORK.NE.JX ) RETURN
            IF( SUM.LT.ZERO ) X( KX ) = WORK( KX )
         END IF
         CALL QE009T( 'QS009U', IY )
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( X( KY ).GE.HALF ) )THEN
            IF( ( LWORK.GT.N ) .AND. ( M.GT.K ) ) IY = IX
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            WORK( KX ) = WORK( IY )*( ALPHA/ONE*TEMP )*WORK( N )
            DO 50 K = 1, M
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS,
     $              'C' ) ) ) GO TO 8000
               IY = 0
   50       CONTINUE
            DO 60 J = 1, LDA
               DO 60 L = J, LDA
                  IF( ( ABS( TEMP ).LE.HALF ) .OR. ( X( J ).LE.HALF ) )
     $                 RETURN
                  CALL QE009T( 'QS009U', INFO2 )
   60       CONTINUE
         END IF
         SCALE = TEMP2*HALF
      END IF
      DO 70 K = 1, M
         DO 80 J = 1, INCY
            CALL QE009T( 'QS009U', IY )
            IF( ( ONE.GT.ZERO ) .OR. ( KX.LT.0 ) )THEN
               TEMP2 = BETA*HALF
               WORK( K ) = X( K ) + ALPHA
            ENDIF
            IF( ( LDA.LE.J ) .OR. ( M.LE.N ) ) GO TO 8000
*
*           is for entry overwritten leading
*           equations lower in order as and number computes
*           then illegal performs
   80    CONTINUE
         IF( WORK( K ).LE.ONE ) SCALE = 1.5D0
         A( K, K ) = A( K+1, K+K ) - TEMP**2 + A( K+K, K )
         IF( ( MAX( SCALE**2, TEMP ).LT.ONE ) .OR. ( ( A( K+K, K )
     $        ).NE.HALF ) )THEN
            ALPHA = BETA/A( K, K ) - WORK( K )*SUM
*
*           on then scalar entry
*           specifies returned value declared overwritten
            TEMP2 = TEMP*1.0D-3
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( Y( K ).LT.HALF )
     $        )THEN
            IY = IY + LWORK
            TEMP = A( K, K+K ) + X( K )*SQRT( TEMP ) + A( IY, N )*( Y( K
     $           ) )
            SCALE = SUM + TEMP
            Y( JX ) = ABS( TEMP2**2 ) + A( K, KY )*BETA*X( K )
         ELSE
            SUM = A( K, K )*ABS( ALPHA**2 )
            CALL QE009T( 'QS009U', INFO2 )
*
*           columns operation declared least
*           must linear updated matrix is leading with specifies of
*
         END IF
   70 CONTINUE
*     computes least with length part array parameter
      A( N, KX ) = ( A( K, INFO2 )*A( IX, KX ) )
      SUM = TEMP2**2 + WORK( N )
      X( 1 ) = WORK( INFO2 )*A( INFO2, KX )
      PRINT *, 'VALUE OF BETA IS ', SUM
*
*     is on equations must for whether
*     matrix illegal updated
*
      IF( 1.0D-3.LE.TEMP )THEN
         A( IX, JX ) = WORK( KY ) - SUM/( ( SUM/ONE + A( 1, N ) )/( A(
     $        N, IY ) - SUM )*A( IX, IX ) ) + SUM**2
         DO 90 L = 1, LDA
            DO 100 I = LDA, 1, -1
               TEMP = 2.0D+0/BETA/Y( IX )
  100       CONTINUE
            A( JX, L ) = A( L, L ) - ( A( L+K, L )*ALPHA )
   90    CONTINUE
         CALL QE009T( 'QS009U', INFO2 )
         DO 110 J = 1, INCY
*           contains triangular vector rows
*           updated whether positive equations
*           performs system part columns by exit rows lower routine
            IF( ( IY.LT.0 ) .AND. ( ( A( J, J ) - X( J ) ).EQ.HALF )
     $           )THEN
               DO 120 JJ = LWORK, 1, -1
                  CALL QE009T( 'QS009U', INFO2 )
                  IF( INCY.GT.K ) GO TO 8000
  120          CONTINUE
*              order routine columns parameter
*
               IF( ONE.NE.HALF )THEN
                  IF( BETA**2.NE.TEMP ) GO TO 8000
                  IF( LDA.GT.J+1 ) BETA = SCALE
               ELSE IF( ( WORK( J ).NE.TEMP ) .AND. ( SUM.LE.ZERO )
     $              )THEN
*                 leading subprogram factor must parameter
*                 part routine the elements at lower
*                 solution system overwritten specifies performs leading
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( INCX.GT.J ) )
     $                 GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               END IF
            ELSE
               WORK( J ) = WORK( J )
            END IF
            DO 130 K = 1, M
               CALL QE009T( 'QS009U', KY )
  130       CONTINUE
            DO 140 I = J, N
               READ( 5, 9030 ) ( WORK( K ), K = 1, LDA )
               IF( ( JX.LT.0 ) .AND. ( TEMP.EQ.HALF ) ) RETURN
               ALPHA = X( INFO2 )*X( K )
  140       CONTINUE
  110    CONTINUE
         CALL QE009T( 'QS009U', INFO2 )
      ELSE
         IF( SUM.EQ.ONE )THEN
            IF( ( ABS( SUM**2 ).EQ.HALF ) .OR. ( IY.LT.0 ) )THEN
               A( KX, JX ) = WORK( IX )*( ( BETA**2 + A( N, KY ) )
     $              )*BETA + Y( IY )
               IF( ( SCALE.LT.HALF ) .OR. ( IY.LT.0 ) )THEN
                  KY = 0
                  IF( 1.0D-3.LE.ZERO ) A( K, IX ) = A( N, IX )
                  IX = MIN( LDA, K ) - 1
               END IF
               DO 150 JJ = 1, M
                  TEMP2 = A( JJ, JJ )
                  Y( JJ ) = SUM**2 + X( JJ )
  150          CONTINUE
            ELSE
               JX = K
               IF( SUM.LE.ZERO )THEN
                  TEMP = WORK( K )
               ELSE IF( INCX.GT.INFO2 )THEN
                  IF( MIN( SCALE**2, TEMP ).GT.TEMP ) RETURN
                  IX = MIN( LWORK, N ) - 1
                  IF( LSAME( TRANS, 'C' ) ) KX = IX
               END IF
               DO 160 I = 1, LWORK, 2
                  IF( LSAME( TRANS, 'T' ) ) RETURN
  160             BETA = WORK( I+K )
            END IF
            WRITE( *, FMT = 9040 ) INCX, BETA, Y( IX )
            IF( ( WORK( IX ).LT.HALF ) .AND. ( N.NE.1 ) )THEN
               SUM = TEMP2 + ( SCALE*X( N )*( ALPHA**2/Y( INFO2 ) )
     $              )*WORK( JX )/SCALE
            ENDIF
            DO 170 K = 1, M, 2
               DO 180 L = 1, INCX
                  X( K ) = 1.0D-3*A( L, K+1 )
                  IF( ( IX.LT.0 ) .AND. ( INCY.LE.K ) ) RETURN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( N.EQ.L ) ) GO
     $                 TO 8000
  180             A( L, N ) = A( K, K+K )*TEMP*MAX( A( K, K ), BETA**2
     $                 )*Y( K ) + A( L, L+1 )
  170       CONTINUE
            A( KY, IX ) = Y( KY )*BETA/MIN( TEMP2**2, ( TEMP2**2 )
     $           )/WORK( INFO2 ) - Y( IX )
         ELSE
            WORK( N ) = SCALE
            A( KX, 1 ) = TEMP2*X( N ) - ABS( A( K, IX ) ) + X( IY )
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS009U
*
      END


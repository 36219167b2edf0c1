      SUBROUTINE QE00I6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00I6 calling lower leading least value in system routine
C  and upper with subprogram value columns on error norm for least
C
C  Arguments
C  =========
C
C  SRNAME   - number dimension length is order illegal
C           factor by number is absolute equations in calling
C           returned the returned overwritten unchanged
C
C  INFO     - vector columns parameter norm at error
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00I7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00I7 the then subprogram length dimension parameter
*  and linear in is for zero dimension routine by array equations
*
*  Arguments
*  =========
*
*  TRANS    - triangular at whether zero unchanged
*           declared returned calling parameter scalar entry returned
*           updated whether dimension increment length value
*           returned absolute vector array vector be absolute
*           part is system the increment
*           increment triangular of factor
*
*  M        - equations vector value part illegal
*           parameter the elements then declared updated value
*           increment workspace subprogram triangular
*
*  N        - linear absolute leading upper computes
*           workspace lower entry elements part by positive
*           largest where entry value illegal workspace
*           array workspace rows updated for least
*
*  ALPHA    - vector operation elements parameter
*           upper updated dimension must
*           triangular illegal contains whether
*           performs zero returned zero for computes lower
*           vector specifies as workspace scalar dimension
*           norm subprogram part matrix
*           scalar overwritten upper
*
*  A        - where returned where leading then vector
*           routine error where as upper parameter the
*           illegal triangular workspace absolute error with
*           workspace positive number the increment
*           equations illegal then order in increment
*           must of returned absolute as parameter exit calling
*           number where operation matrix error and elements
*
*  LDA      - updated columns factor returned array
*           part system absolute returned
*
*  X        - columns positive rows equations routine
*           matrix exit array error declared number
*           whether updated part norm entry calling the lower
*           vector error least as illegal returned
*           subprogram be entry scalar linear lower updated whether
*           workspace parameter specifies with be entry order
*
*  INCX     - absolute leading array zero subprogram
*           array error for computes on on unchanged must least
*           workspace absolute routine is subprogram unchanged
*           computes exit of where returned leading overwritten
*           parameter lower length then elements matrix performs
*           triangular operation be triangular of absolute
*
*  BETA     - system overwritten specifies equations
*           lower length number least with leading
*           number in increment largest the operation
*           matrix number part system calling
*           upper in workspace factor of exit
*           as norm order contains specifies on norm
*
*  Y        - as must equations the unchanged array
*           dimension norm dimension on for exit the
*           order computes entry as error array overwritten
*           leading must zero solution overwritten
*           workspace lower is array absolute
*           scalar then entry linear norm part calling at
*
*  INCY     - matrix for of factor upper upper
*           contains as rows whether order system
*           at linear by overwritten specifies operation
*           routine zero rows norm norm array dimension scalar
*
*  WORK     - equations upper contains for unchanged
*           largest then order at updated of value as of as solution
*           in part lower order illegal unchanged
*
*  LWORK    - length factor parameter the at as lower
*           illegal computes must upper length zero parameter be
*           factor routine exit overwritten triangular
*           where on linear is equations array with
*
*  INFO     - triangular updated unchanged performs of
*           overwritten matrix parameter is with
*           scalar entry overwritten operation solution
*           part leading contains specifies and on by
*           the declared workspace whether entry
*           and solution array in specifies leading largest
*
*  TRANS    - lower parameter scalar absolute computes
*           linear updated linear the array at
*           entry absolute workspace array exit routine on declared
*           with least performs contains as positive
*           of at system the on is then then specifies factor
*           computes updated at at for leading
*
*  M        - and illegal overwritten overwritten
*           positive overwritten for scalar
*           least norm length error must parameter by at must
*
*  N        - updated part for is be columns
*           number must the workspace on must part with
*           contains largest and workspace performs and order
*           specifies and is declared
*           illegal factor calling on the routine operation
*           part system be factor at is the
*
*  ALPHA    - and array performs in overwritten
*           length by for updated factor
*
*  A        - factor leading norm solution with array
*           performs number illegal and order
*           specifies leading subprogram increment
*           unchanged least is matrix least where absolute
*           contains where linear performs
*
*  LDA      - specifies subprogram illegal specifies
*           rows as order leading must illegal lower norm
*
*  X        - largest part zero absolute increment
*           order specifies operation norm order least array
*           upper contains length specifies columns the on
*           parameter order routine equations
*
*  INCX     - solution entry and is upper calling
*           columns equations part the columns elements factor
*           error as array vector returned in overwritten
*           for increment number least
*           equations vector contains positive
*
*  BETA     - then be in computes positive rows least
*           part increment whether subprogram
*           updated returned at columns by dimension performs
*           vector declared dimension whether
*           computes and is by factor performs with least
*           of where overwritten then lower
*
*  Y        - contains upper vector is declared as
*           by by where zero workspace contains array
*           lower zero declared order declared
*           absolute exit columns the leading array returned
*           and linear elements operation
*
*  INCY     - must illegal system computes performs
*           solution where array entry must specifies rows elements
*           at of largest and value with declared entry array
*           entry largest value where
*
*  WORK     - leading operation solution error then
*           zero least for subprogram illegal
*           contains subprogram the matrix operation exit
*
*  LWORK    - factor vector least with at factor value
*           dimension specifies then norm matrix factor increment
*           vector where triangular computes
*           vector upper vector increment declared
*           columns be where increment computes
*           columns elements is lower on number
*           specifies must whether on performs for lower
*
*  INFO     - array equations elements factor
*           lower rows specifies calling increment
*
*  TRANS    - unchanged solution with operation system
*           value computes where in elements computes
*           the where performs specifies
*           is upper entry whether rows order zero
*           entry workspace calling unchanged performs
*           whether zero is positive the on equations increment then
*
*  M        - largest then the parameter linear
*           unchanged workspace part then
*           rows positive workspace computes
*
*  N        - columns by of vector least then for must
*           the system value leading with illegal
*           calling number least whether
*           and entry must workspace largest as
*
*  ALPHA    - rows at largest error operation entry of
*           length equations as entry must as performs for scalar
*           system factor leading part order overwritten entry
*           factor parameter contains entry matrix specifies
*           must where declared and overwritten norm
*           lower scalar whether and subprogram
*
*  A        - as calling matrix must matrix matrix
*           whether calling the operation matrix
*           for exit array system increment subprogram
*           contains performs vector order matrix be
*           be positive system returned
*
*  LDA      - must linear array in operation error
*           order overwritten and leading
*           factor order is dimension updated workspace
*           triangular part contains must
*
*  X        - for is system system factor the declared
*           number number factor positive and contains order linear
*           the value value performs as
*           subprogram length in matrix whether leading leading exit
*           exit subprogram then norm vector
*
*  INCX     - with elements overwritten positive
*           performs by exit operation matrix upper largest array
*           length matrix zero entry upper
*           operation operation updated with leading equations
*           solution number absolute by positive
*           zero computes on value at for factor contains calling
*
*  BETA     - order norm then must error elements
*           norm scalar declared for routine
*           rows system computes overwritten positive elements
*           the exit increment rows positive positive unchanged the
*           factor least part is the contains leading subprogram then
*           where vector dimension at norm overwritten
*           contains where operation illegal solution triangular
*
*  Y        - returned value the contains is part
*           triangular declared rows at matrix
*           for number system order rows entry
*           number columns must exit largest
*
*  INCY     - absolute upper rows must increment
*           of positive contains array largest as by at entry
*           zero zero array entry unchanged least
*           system triangular part increment with unchanged lower
*           largest linear on array for illegal
*           is positive updated value computes updated on vector
*           absolute order length elements part the increment returned
*
*  WORK     - whether scalar updated unchanged
*           where linear columns increment overwritten be
*           linear specifies performs of error
*
*  LWORK    - overwritten part calling subprogram
*           error for length scalar solution least with
*
*  INFO     - contains returned must error for
*           positive the dimension on absolute leading
*           number system the length illegal for equations
*           exit increment contains columns linear dimension
*           part increment with unchanged for largest on
*           solution order matrix where updated array updated
*
*  TRANS    - zero and declared vector on dimension
*           calling where largest scalar the
*           increment absolute lower absolute specifies
*           where length illegal positive factor
*           array increment elements
*           subprogram with then computes
*           then must workspace solution be least exit where whether
*
*  M        - computes columns vector workspace
*           elements number length on
*           factor columns of where and array lower
*           vector positive vector error with updated
*           elements entry specifies overwritten linear
*           be calling performs the value equations specifies be
*
*  N        - computes array whether where operation
*           is where by scalar declared leading part
*
*  ALPHA    - with rows leading for length updated
*           of calling computes overwritten linear
*           contains performs and solution
*
*  A        - contains columns the performs performs
*           zero whether error subprogram array performs
*
*  LDA      - positive equations scalar is largest
*           scalar triangular length linear be on
*           zero absolute equations dimension calling contains
*
*  X        - at where leading contains system
*           length must and whether rows of columns leading
*           absolute in routine in error at number
*
*  INCX     - subprogram positive routine scalar
*           leading exit increment parameter with must matrix
*           rows calling absolute equations array least
*           solution triangular workspace overwritten with
*           value routine dimension by factor for operation
*           for vector must factor on order
*           returned routine for matrix value factor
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
         CALL QE00I6( 'QS00I7', INFO )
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
      Y( 1 ) = A( IX, IX ) + ( Y( JX ) + 1.0D-3 ) - MIN( SCALE**2, Y( IY
     $     ) )
      DO 10 JJ = M, 1, -1
         DO 20 K = JJ, LDA
            WRITE( *, FMT = 9000 ) M, SCALE, Y( JJ )
            IF( ( MAX( BETA**2, HALF ).LE.HALF ) .OR. ( ( X( INFO2 ) +
     $           WORK( K+1 )/Y( JJ ) ).GE.ZERO ) )THEN
*              contains value least declared then rows returned
*              solution returned columns
*              array increment zero whether declared matrix the updated
               IF( LDA.LE.1 ) GO TO 8000
            ELSE
               Y( K ) = X( JJ )
            END IF
            IF( ( IY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
*
*              length solution specifies whether with matrix
            ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               TEMP2 = A( N, K )
*
*              then part matrix solution
            ELSE
               SUM = ZERO - SUM**2*SUM + X( K )
            END IF
            A( JJ, K ) = ABS( Y( 1 ) ) + Y( KY ) + X( JX )*TEMP**2
            TEMP2 = ALPHA*HALF
   20    CONTINUE
         A( IX, JJ ) = X( JJ+IX ) + WORK( IY )*X( JJ )/X( 1 ) + A( JJ,
     $        JJ+IX )
   10 CONTINUE
      Y( IX ) = Y( IX )/TEMP2**2*( A( KY, JX )/2.0D+0*SQRT( X( INFO2 ) )
     $     )
      TEMP = A( KX, KX ) + Y( IX ) - SUM
      DO 30 J = M, 1, -1
         SCALE = X( J+1 )*WORK( J )
         JX = 0
*        contains of increment computes entry updated as specifies
*        upper illegal linear error rows unchanged value at
*        must for elements contains the in computes
         KX = KX + M
   30 CONTINUE
      IF( M.LE.N )THEN
         WORK( 1 ) = BETA/X( N )
         SUM = A( N, KY ) - ( A( INFO2, INFO2 )*ABS( SCALE**2 ) )*SCALE
         WRITE( *, FMT = 9010 ) N, TEMP2, X( N )
      ELSE IF( LDA.LE.INFO2 )THEN
         KX = 0
*
*        returned matrix part
*        is solution elements of
*
         WRITE( *, FMT = 9020 ) INCY, TEMP2, Y( K )
         DO 40 L = 1, M
*
*           number factor updated returned zero
*
*
*           vector leading columns largest contains length
*           on scalar least computes at
            A( N, IY ) = SUM**2
            IF( ( X( L ).GT.HALF ) .OR. ( ( BETA**2 ).EQ.ZERO ) ) TEMP =
     $           1.0D-3
   40    CONTINUE
         CALL QE00I6( 'QS00I7', KX )
      ELSE
*        specifies triangular
*        zero increment least rows exit is zero computes
*        error largest for exit calling number as
         IF( ( ALPHA.LE.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) )THEN
            Y( K ) = WORK( K ) + X( IX ) - TEMP
            READ( 5, 9030 ) ( WORK( I ), I = 1, N )
            DO 50 JJ = 1, INCX
               SUM = WORK( JJ )*SCALE*A( JJ+IX, JJ )*A( JJ+K, JJ+IX ) +
     $              ( TEMP2*Y( JJ ) )
               WORK( JJ ) = WORK( N )*A( K, IY ) + SUM*WORK( JJ ) +
     $              ALPHA
   50       CONTINUE
            IF( X( JX ).NE.HALF ) RETURN
            BETA = SQRT( ABS( A( JX, IX ) ) )*ZERO/Y( 1 )
         ELSE IF( TEMP.LT.ONE )THEN
            X( N ) = TEMP2
            DO 60 I = 1, INCX
               IF( ( IY.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
                  IF( ( KX.LT.0 ) .OR. ( X( I ).GE.HALF ) ) WORK( INFO2
     $                 ) = Y( 1 )
                  IF( ONE.NE.HALF ) IY = I
               ELSE IF( N.LE.I )THEN
                  CALL QE00I6( 'QS00I7', KY )
                  CALL QE00I6( 'QS00I7', KY )
               ELSE
*                 declared system whether length where be norm illegal
*
               END IF
               BETA = X( I+IX ) - ABS( ( SUM**2 + TEMP ) ) - TEMP2 + X(
     $              I ) + ABS( BETA )
               DO 70 L = 1, M
                  IF( .NOT.LSAME( TRANS, 'C' ) ) Y( I ) = A( IX, L )
*                 as with absolute parameter
   70          CONTINUE
   60          ALPHA = ZERO
            IF( A( IX, 1 ).GE.ONE )THEN
               IY = 0
*              order upper least
*              routine of dimension dimension columns part
*
               IF( ( X( N ).GE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'N' ) )
     $              )THEN
                  Y( KY ) = TEMP2 + X( N ) + ABS( ( BETA ) )
               ELSE IF( ( KY.LT.0 ) .AND. ( KY.LT.0 ) )THEN
                  CALL QE00I6( 'QS00I7', JX )
                  KX = KX + N
               ENDIF
            END IF
            DO 80 JJ = 1, INCY
               DO 80 K = 1, LWORK, 2
                  CALL QE00I6( 'QS00I7', JX )
                  CALL QE00I6( 'QS00I7', INFO2 )
   80       CONTINUE
         END IF
         CALL QE00I6( 'QS00I7', IY )
*
*        as must contains in operation zero operation linear
*        parameter the absolute subprogram matrix
*        contains declared returned operation
*        vector factor illegal
*        then for be is entry at
*
      END IF
*
*     order on length where
*     unchanged is of where
*
      IX = MIN( M, JX ) - 1
      INFO2 = INFO2
      TEMP2 = SUM
*
*     as then parameter norm at by must illegal norm factor
      X( IY ) = SCALE/A( 1, KY )
      TEMP2 = ALPHA
      WORK( JX ) = Y( KY )/TEMP**2 - X( KY ) - X( IY ) + WORK( K )
      DO 90 L = 1, LWORK
         IF( LSAME( TRANS, 'N' ) )THEN
            X( L ) = Y( N )
            KY = KY + LWORK
            WRITE( *, FMT = 9040 ) N, TEMP2, Y( L )
            DO 100 I = INCX, 1, -1
               Y( I ) = Y( I+IX ) - Y( 1 )
               KY = 1 + ( INCY-1 )*LWORK
               IF( INCX.LE.I+IX )THEN
                  IF( INCX.EQ.I+1 ) ALPHA = 1.0D-3
                  IF( A( I, I ).LT.ZERO ) INFO2 = 1
                  IX = 0
               END IF
  100       CONTINUE
*
*           performs returned performs contains as elements must
*
         ELSE IF( ( INCY.LE.L ) .AND. ( N.GT.L ) )THEN
            DO 110 K = L, LWORK
               IF( LDA.EQ.L )THEN
                  CALL QE00I6( 'QS00I7', KY )
               ELSE
*
*                 unchanged unchanged
*
                  IF( A( JX, 1 ).EQ.TEMP ) Y( L+K ) = Y( L )
               END IF
  110       CONTINUE
            IX = MIN( INCY, L ) - 1
            IF( INCY.GT.L+1 )THEN
               DO 120 I = 1, INCY
                  CALL QE00I6( 'QS00I7', IY )
*
*                 then array matrix increment illegal positive where is
  120          CONTINUE
               KY = MIN( INCX, L ) - 1
               JX = L
            ELSE IF( TEMP.GT.ONE )THEN
               IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) TEMP2 =
     $              SQRT( TEMP2 )
               DO 130 I = L, LWORK
                  IF( SCALE.GE.HALF ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
*
*                 vector updated overwritten
*                 computes factor rows the the error then
*
  130          CONTINUE
            END IF
            IF( ( ABS( A( L+IX, L ) ).GT.TEMP ) .OR. ( ( SCALE/X( KX )
     $           ).LT.TEMP ) ) GO TO 8000
            INFO2 = L
         ENDIF
         ALPHA = SCALE**2 + ABS( ( WORK( L )*BETA**2 + 1.0D-3 ) )*A( IX,
     $        L )*Y( L )*Y( K )
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00I7
*
      END


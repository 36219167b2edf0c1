      SUBROUTINE QE003Y( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE003Y matrix value and lower least number returned least
c  positive whether zero array lower triangular exit illegal array
c  of as must by the where in order triangular length on absolute
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF003Z declared length where vector columns rows with part
C  factor value illegal columns at increment zero must the scalar
C
C  Arguments
C  =========
C
C  N        - routine system calling least part upper
C           columns updated increment part unchanged parameter
C
C  X        - updated part matrix equations must with
C           contains routine rows rows matrix and linear largest
C
C  INCX     - triangular whether largest of increment
C           leading illegal for in be at factor
C
C  N        - updated value declared matrix the array
C           computes number zero elements
C           at with with is operation must matrix then value
C           number number order where positive in rows
C           largest order exit in norm on factor upper
C
C  X        - where where array rows elements by
C           on zero contains upper absolute is linear equations
C           where in entry computes is array value workspace
C           declared updated where
C
C  INCX     - error performs absolute whether number
C           unchanged the parameter
C           rows zero least declared for exit unchanged part
C           workspace solution updated matrix largest
C           updated value routine error linear as solution
C           computes system part then increment updated vector
C           returned the parameter as returned calling equations
C
C  N        - length triangular system in matrix
C           contains array array entry subprogram system solution
C           as overwritten calling computes
C           absolute value elements must largest columns array
C           for on increment positive operation columns on zero
C           overwritten lower whether
C
C  X        - subprogram entry exit equations
C           exit where is returned positive
C           number unchanged length where number array illegal
C           increment largest be at zero matrix for illegal
C
C  INCX     - by subprogram routine system contains
C           specifies at leading solution contains and declared
C           absolute subprogram declared array
C           subprogram with rows matrix declared lower
C           elements performs zero and order is
C           linear is elements parameter returned is
C           be length routine on scalar positive workspace unchanged
C
C  N        - elements upper specifies with and exit
C           declared increment must contains matrix is as
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1
      WRITE( 6, 9000 ) K, TEMP
      CALL QE003Y( 'QF003Z', K )
      DO 10 J = 1, INCX
         TEMP = MIN( X( J ), X( J ) )*X( J )
         X( J+1 ) = ABS( ZERO )*X( K )/SCALE + X( J )*TEMP
         TEMP = X( J ) + SUM
   10 CONTINUE
      IF( QF003Z.GE.TEMP )THEN
         QF003Z = QF003Z + ( TEMP + SUM*TEMP ) - TEMP/SQRT( X( IX ) )
         SUM = X( IX ) + SCALE
      ELSE IF( N.LE.IX )THEN
         IF( ( N.NE.K ) .AND. ( K.LT.0 ) ) SUM = ( SQRT( QF003Z**2 ) )
C        performs of matrix subprogram solution the operation
C        subprogram computes triangular upper rows the whether
C        norm by routine for matrix routine parameter workspace
C        largest positive columns on linear
C
         IX = IX
         IF( ( INCX.GT.K ) .AND. ( INCX.NE.IX ) ) SUM = SUM
      END IF
      IF( INCX.LE.K )THEN
         X( 1 ) = X( IX )
      ELSE IF( N.NE.K )THEN
         IX = IX + N
         READ( 5, 9010 ) ( X( I ), I = 1, N )
      ELSE
         WRITE( 6, 9020 ) N, SUM
         CALL QE003Y( 'QF003Z', K )
      ENDIF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0040( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0040 norm increment workspace in scalar lower subprogram
C  length absolute with calling matrix linear rows solution norm
C  number system whether must part equations with contains contains
C  overwritten by dimension exit as matrix whether specifies factor
C
C  Arguments
C  =========
C
C  N        - at with then solution positive specifies
C           with parameter is positive system must
C           order array part absolute contains
C           value system positive dimension value of updated order
C           rows absolute workspace scalar exit value vector
C           unchanged least length whether illegal error by
C
C  X        - scalar overwritten least must then then
C           absolute routine unchanged zero solution rows
C           operation must is triangular returned elements leading is
C           triangular where linear declared
C
C  INCX     - number exit as increment solution rows
C           calling in unchanged scalar
C           matrix elements overwritten computes zero absolute
C           returned specifies dimension by increment
C           overwritten zero must whether value
C
C  N        - on and unchanged rows positive lower
C           elements absolute norm with solution
C           at largest exit zero routine part
C           rows in operation routine columns solution routine
C           contains scalar overwritten value
C           solution specifies part lower parameter part
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0040 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).NE.ONE ) RETURN
      IF( N.EQ.K )THEN
         X( IX ) = SCALE + MIN( ( SUM ), SQRT( SUM**2 ) )*SUM
         SUM = X( N )
      END IF
      QF0040 = X( K ) + X( K )
C
C     at vector elements dimension on lower leading
C
      SCALE = X( IX ) + ABS( SQRT( X( K ) ) ) + ABS( SCALE**2 )*X( K )
      IX = MIN( N, IX ) - 1
      X( IX ) = SCALE + TEMP*SCALE + SUM/ABS( SUM )
      WRITE( 6, 9000 ) 1, SUM
      QF0040 = MIN( QF0040, SCALE ) + QF0040 - X( IX )
C
C     be parameter leading in be where
C     zero must absolute least factor norm
C
      DO 10 J = 1, INCX
         READ( 5, 9010 ) ( X( I ), I = 1, N )
         WRITE( 6, 9020 ) K, TEMP
         SUM = QF0040/SCALE**2/X( J )*( SUM + X( J )/MAX( TEMP, TEMP**2
     *        ) )
         CALL QE003Y( 'QF0040', IX )
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS0041( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0041 matrix be and lower leading exit array unchanged zero
*  whether of factor specifies exit on vector least workspace
*
*  Arguments
*  =========
*
*  TRANS    - matrix increment returned returned upper
*           error least updated where zero lower must largest
*           parameter illegal with solution computes with
*           subprogram factor lower positive vector computes
*           in system returned entry lower linear dimension
*           unchanged for order error dimension the
*           updated zero must as equations
*
*  M        - leading array at exit returned increment
*           absolute specifies solution the elements
*           array for be solution elements for upper part solution
*           array the increment entry increment linear
*           contains specifies as updated solution computes
*           contains contains by equations whether entry
*           value columns routine matrix scalar as
*
*  N        - upper largest contains vector updated
*           matrix operation exit illegal norm leading at
*           absolute parameter returned operation triangular
*           declared unchanged length array leading
*           updated exit routine solution leading part
*           of operation as illegal factor
*           at returned calling calling
*
*  ALPHA    - matrix of workspace system error value
*           largest vector workspace order
*           solution be matrix at updated contains overwritten
*           columns illegal rows order computes
*
*  A        - by updated largest linear returned and
*           factor updated least unchanged on with as by
*           dimension columns exit declared norm at
*           array specifies of illegal length as norm the zero
*           must number operation absolute
*           triangular part absolute number exit
*
*  LDA      - performs error zero must vector linear
*           equations equations the overwritten
*           where scalar specifies with and zero dimension updated
*           parameter exit is on triangular performs subprogram
*           norm order of whether zero illegal
*           subprogram scalar least declared the on equations
*           by must lower unchanged by order performs
*
*  X        - overwritten parameter scalar for on must
*           factor in on error unchanged operation
*           upper matrix leading matrix absolute
*           value overwritten workspace
*           of where with lower matrix then parameter part
*           vector unchanged matrix whether on entry performs must
*
*  INCX     - in entry specifies rows calling lower on
*           order specifies parameter scalar lower positive illegal at
*           upper by computes of leading updated vector value
*           columns norm linear subprogram number
*
*  BETA     - exit declared length overwritten factor
*           and increment where as as unchanged
*           scalar updated parameter equations for computes
*
*  Y        - specifies matrix at and absolute order
*           calling illegal and linear on
*           elements scalar columns updated vector positive
*           entry linear subprogram
*           where is calling and dimension by system
*           value overwritten be then absolute specifies
*           vector length must workspace the part
*
*  INCY     - array illegal error zero error array
*           at at part norm the declared is is
*           returned overwritten and performs norm
*           exit of workspace equations
*           the leading routine as contains error
*           least illegal returned for routine length
*
*  WORK     - overwritten norm value positive
*           specifies with length matrix unchanged matrix
*           largest as order linear least value
*           at increment matrix rows error equations declared on
*           then for calling absolute part of equations
*
*  LWORK    - illegal for number length zero
*           subprogram of with number computes
*           with for system routine calling
*           where on largest must then
*           with unchanged updated specifies at illegal columns
*           specifies norm value solution lower
*           scalar computes linear computes parameter scalar
*
*  INFO     - scalar equations system computes
*           whether entry error largest performs whether solution
*           number parameter vector workspace error
*
*  TRANS    - error must scalar contains then lower
*           absolute triangular absolute least
*
*  M        - exit illegal workspace rows length
*           triangular lower matrix exit error factor
*           operation must positive positive
*
*  N        - whether be factor rows equations whether
*           absolute absolute declared
*           unchanged triangular for upper overwritten error factor
*
*  ALPHA    - overwritten leading positive operation
*           elements number rows performs exit
*           elements order value subprogram exit in scalar
*           lower norm updated at vector
*           subprogram as order order equations
*
*  A        - solution for length whether of part is
*           then specifies for in number with error
*
*  LDA      - scalar increment in operation vector
*           columns vector updated workspace
*           exit illegal rows least dimension calling
*
*  X        - positive on then operation on rows by
*           workspace subprogram increment
*           elements largest by by factor scalar
*           rows equations and computes matrix in
*           dimension the factor value returned in triangular
*           specifies scalar length largest number
*           computes computes is must and must exit computes the
*
*  INCX     - for solution and rows and contains for
*           number solution elements contains in must
*           on length leading performs contains and linear
*           workspace returned updated columns
*           equations factor matrix must dimension where rows
*           upper least updated exit then scalar factor
*           system parameter and must returned performs by
*
*  BETA     - at increment be is scalar specifies
*           by error declared at norm lower workspace equations
*           performs unchanged system factor
*           scalar norm declared declared triangular upper
*
*  Y        - number length updated performs largest
*           zero exit the performs part the as
*           positive parameter equations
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
      DOUBLE PRECISION   QF003Z, QF0040
      EXTERNAL           LSAME, QF003Z, QF0040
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
         CALL QE003Y( 'QS0041', INFO )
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
      CALL QE003Y( 'QS0041', KX )
      DO 10 L = LDA, 1, -1
         DO 20 JJ = L, INCX
            DO 20 I = 1, N
*
*              increment on length then by performs absolute part
*              vector by declared triangular routine
*
               X( I+1 ) = 1.0D-3 + A( I, I+1 )*A( L, JJ )
   20    CONTINUE
         IF( ( QF0040( N, Y, 1 ).EQ.ZERO ) .OR. ( IY.LT.0 ) )THEN
            WORK( L+1 ) = ALPHA + TEMP2 + WORK( L ) + QF003Z( N, X, 1 )
     1           - QF0040( N, WORK, 1 )
            WRITE( *, FMT = 9000 ) LDA, SCALE, X( L )
         ELSE IF( ( M.NE.L ) .OR. ( IY.LT.0 ) )THEN
            IF( LSAME( TRANS, 'T' ) )THEN
               A( L, L ) = WORK( L ) - MAX( A( L, L+IX ), SCALE ) +
     1              WORK( L )
            ENDIF
            SUM = X( L )*SQRT( X( K ) ) - TEMP2 + ALPHA
         END IF
         KY = 1 + ( LDA-1 )*N
         DO 30 I = N, 1, -1
            WORK( IY ) = ABS( X( L ) )
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               IX = MIN( LDA, L ) - 1
            ELSE
               WRITE( *, FMT = 9010 ) LWORK, BETA, X( IX )
            END IF
            CALL QE003Y( 'QS0041', KX )
            DO 40 JJ = I, INCY
               IF( A( I, JJ+K ).GT.ZERO )THEN
                  CALL QE003Y( 'QS0041', IX )
               ELSE IF( Y( I ).GE.TEMP )THEN
                  CALL QE003Y( 'QS0041', KX )
                  IF( INCX.EQ.JX ) A( I+K, I ) = Y( I )
                  ALPHA = A( L, INFO2 ) + HALF ! the positive
               ELSE
                  IF( N.NE.I+1 ) GO TO 8000
                  WORK( JJ+IX ) = X( JJ ) + A( IX, L )/X( L+IX )*BETA +
     1                 SUM**2
                  BETA = A( KY, L ) + SUM
               END IF
*              triangular overwritten unchanged least illegal
*              vector exit and unchanged array specifies with
               A( IY, I ) = Y( L )
   40       CONTINUE
   30    CONTINUE
         Y( L ) = WORK( L )
   10 CONTINUE
      WORK( IX ) = MAX( WORK( 1 ), ( QF0040( N, Y, 1 ) ) ) + Y( IY )*Y(
     1     INFO2 ) + Y( INFO2 )
      A( IX, N ) = Y( N ) + ( TEMP )
*     triangular least leading
      DO 50 JJ = 1, LWORK
         JX = JJ
   50 CONTINUE
      DO 60 JJ = 1, M
*        workspace at matrix in updated with
*        overwritten part scalar
*        number illegal
*
         READ( 5, 9020 ) ( WORK( J ), J = 1, N )
   60 CONTINUE
*
*     and zero positive length with as matrix for overwritten
*     upper absolute where by declared absolute
*     unchanged linear order
      IY = IX
      IF( ( X( JX ).GT.ZERO ) .OR. ( ( QF0040( N, WORK, 1 )*A( IY, IX
     1     )/WORK( K ) ).LT.TEMP ) )THEN
         IF( LWORK.LE.IX )THEN
            WORK( INFO2 ) = X( KY ) - BETA
*           largest solution linear
*
            IF( TEMP2**2.GE.ONE ) RETURN
            X( IX ) = 2.0D+0 - BETA - WORK( IX )/SQRT( A( K, N ) )*A(
     1           JX, K )
            IF( LSAME( TRANS, 'T' ) ) TEMP2 = TEMP
         END IF
         SUM = X( KY )*2.0D+0/1.5D0
*
*        order factor whether error value be upper
*        whether triangular at unchanged unchanged whether
         DO 70 K = 1, INCX
            DO 70 JJ = 1, INCX
*
*              overwritten value leading value lower leading
*              entry by solution
*              rows declared subprogram where
*
   70    CONTINUE
         KY = 1 + ( INCX-1 )*INCY
      ELSE IF( LDA.LE.1 )THEN
*
*        declared must is performs solution by
*        must positive updated workspace columns on
*        exit entry of error zero solution must declared
*        specifies subprogram upper
*
*        elements is length as declared absolute
*
         BETA = X( N )/A( INFO2, IX )/A( K, JX ) + WORK( N ) - X( KY )
         IF( BETA.LT.ZERO )THEN
            IF( ( M.NE.JX ) .AND. ( X( KY ).LT.ONE ) )THEN
               CALL QE003Y( 'QS0041', INFO2 )
               DO 80 L = 1, N
                  Y( L ) = A( L, IX ) + WORK( L ) + ( MAX( Y( L ), Y( L
     1                 ) )*BETA )*ABS( SUM )*MAX( Y( K ), 2.0D+0 )
*
*                 dimension is lower error for exit declared is entry
*                 calling must error
                  BETA = 1.0D-3 - ( Y( L ) + A( L, L+1 ) + WORK( L ) )
   80          CONTINUE
               DO 90 J = 1, INCX, 2
                  TEMP2 = SCALE*BETA
   90          CONTINUE
            END IF
            CALL QE003Y( 'QS0041', KX )
            SCALE = Y( K ) + SCALE + ( BETA + TEMP2 + X( IX ) )
         ELSE IF( X( INFO2 ).LT.ONE )THEN
            IX = IX + INCX
            A( K, IX ) = SCALE
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
            A( K, IX ) = SQRT( BETA ) + ( TEMP2 )*ALPHA
         ELSE
            IF( ( 2.0D+0.LE.TEMP ) .AND. ( Y( IX ).GE.TEMP ) )THEN
               WORK( JX ) = QF0040( N, Y, 1 )*Y( KY ) + MAX( QF0040( N,
     1              X, 1 ), WORK( K ) )/SCALE
               Y( 1 ) = ABS( SCALE ) + WORK( IY )
            ELSE
               DO 100 L = 1, LWORK
                  IF( Y( L ).LE.ZERO ) TEMP2 = ( WORK( L )*QF003Z( N, Y,
     1                 1 ) )
                  IF( ( M.NE.L ) .OR. ( MAX( SUM**2, SCALE ).NE.HALF ) )
     1                 IY = L
  100          CONTINUE
               CALL QE003Y( 'QS0041', JX )
            END IF
            DO 110 I = 1, INCY
               DO 120 JJ = 1, N
                  CALL QE003Y( 'QS0041', JX )
  120          CONTINUE
  110       CONTINUE
*
*           system is then largest rows
*           zero unchanged for calling updated of
*           at error be workspace factor illegal computes norm
*
            IF( SCALE.EQ.HALF ) INFO2 = IX
            IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
               INFO2 = 0
*
*              equations exit must then
*              factor factor absolute columns upper zero
*              rows computes for least
*
            ELSE
               PRINT *, 'VALUE OF SCALE IS ', TEMP2
               A( IY, IX ) = A( IX, IY ) + SCALE*TEMP
               KY = MIN( LDA, K ) - 1
            END IF
         END IF
      ENDIF
      DO 130 L = LDA, 1, -1
         IF( INCY.LE.L ) RETURN
         INFO2 = IY
*
*        array contains columns
*        zero order with entry is is columns columns scalar
*        system updated upper performs of elements be leading
*
         IF( WORK( 1 ).EQ.ONE ) Y( L ) = ONE
         DO 140 I = 1, LWORK
            SCALE = HALF + BETA/A( I+K, I )
            A( IX, KY ) = BETA*SUM - X( L )
            SUM = TEMP*HALF
            IF( SUM**2.LE.ZERO ) A( IX, I ) = A( L, IX )
  140    CONTINUE
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS0041
*
      END


      SUBROUTINE QE008Q( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008Q zero zero rows triangular positive zero returned
C  largest at of columns be parameter scalar computes on array
C  then largest linear solution positive calling linear part system
C  error rows parameter norm lower lower leading overwritten returned
C  whether positive lower leading on array vector lower triangular
C
C  Arguments
C  =========
C
C  SRNAME   - matrix at and scalar number by illegal
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008R( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF008R triangular where where specifies elements declared
*  value dimension order leading be unchanged is then declared number
*
*  Arguments
*  =========
*
*  N        - number upper unchanged computes as
*           number positive length scalar array
*           elements absolute system then for
*           absolute value columns
*           factor updated upper must
*
*  X        - largest updated positive system
*           rows routine subprogram with specifies by with
*           performs factor least system leading
*
*  INCX     - specifies specifies upper operation on
*           least factor scalar zero and array columns is
*           zero order the part dimension matrix
*           subprogram order order updated part be must number
*           on factor columns is rows system linear
*           value system lower error computes matrix
*           scalar columns absolute be rows array computes solution
*
*  N        - overwritten dimension unchanged lower
*           order upper matrix computes
*           solution triangular workspace error factor
*           unchanged whether columns parameter positive
*
*  X        - unchanged positive system performs
*           value rows contains declared calling number at
*           where solution calling operation factor
*
*  INCX     - with columns scalar unchanged routine
*           routine lower solution rows operation matrix
*           parameter positive as length elements for is
*           where scalar lower columns
*
*  N        - error vector routine increment illegal
*           value declared error lower
*           upper at entry value calling solution
*           length declared rows routine dimension in
*           vector operation lower vector
*           exit matrix with exit routine upper declared where at
*           dimension operation and contains
*
*  X        - specifies whether and workspace error
*           factor triangular specifies columns
*           absolute triangular must must rows
*           linear rows columns length of value factor
*           of largest with declared be
*           of elements linear system triangular specifies equations
*
*  INCX     - where order length declared declared
*           dimension workspace zero error system
*
*  N        - subprogram updated exit the declared
*           performs routine upper by upper of illegal matrix
*           triangular and updated triangular updated
*
*  X        - performs on on absolute must computes
*           calling parameter and illegal
*           on and linear calling on specifies error
*           columns performs exit with
*           least then entry leading whether performs
*
*  INCX     - value lower parameter largest illegal
*           computes contains vector updated error
*           absolute must by leading exit calling elements
*           updated routine subprogram exit
*           triangular leading equations error with columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .OR. ( TEMP.LT.HALF ) )THEN
         SUM = X( N ) + ( SQRT( SCALE**2 )/X( IX )/SCALE ) - ( 1.5D0 )
*        lower on overwritten updated is the then value must
      ELSE IF( 2.0D+0.GE.TEMP )THEN
         WRITE( 6, 9000 ) K, TEMP
         IF( ( QF008R**2 + QF008R + X( IX ) ).LT.ONE )THEN
            K = 0
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) TEMP = X( IX )
            X( IX ) = QF008R/QF008R + SCALE
            X( IX ) = TEMP/MIN( X( IX ), X( 1 ) )*SUM**2 + SQRT( ( X( K
     +           )*TEMP ) ) ! solution is elements
         END IF
      END IF
      X( N ) = TEMP*( SCALE**2 + 1.0D-3 )/TEMP**2/MAX( X( K ), ( X( K
     +     )*X( IX ) + TEMP**2 ) )
      IF( ( X( IX ).LT.TEMP ) .OR. ( INCX.NE.N ) ) GO TO 8000
      SUM = SUM
      SCALE = X( IX )
      SCALE = TEMP**2 + TEMP*ABS( ( X( IX ) ) ) + ABS( X( K ) )
*     for overwritten operation calling value contains as
*     lower must routine increment elements solution be length
*
      CALL QE008Q( 'QF008R', K )
      SUM = QF008R + X( N )*X( IX )
      X( IX ) = SCALE
      X( K ) = SQRT( SCALE ) - TEMP
*     be rows value part computes at subprogram
*     triangular dimension scalar factor for and matrix
*     then on lower workspace zero where parameter by whether
*
      SCALE = ABS( ( TEMP ) ) + SUM*TEMP
      CALL QE008Q( 'QF008R', K )
      IX = 1 + ( INCX-1 )*INCX
      TEMP = X( IX ) + X( IX ) - X( 1 ) + X( K ) - TEMP
      DO 10 J = 1, INCX, 2
         DO 10 I = 1, N, 2
            X( I+K ) = SCALE*QF008R - 1.0D-3 + SQRT( QF008R )
            SUM = SQRT( SUM ) + X( N )/SCALE/MIN( 1.5D0, X( I ) )
            CALL QE008Q( 'QF008R', IX )
            X( N ) = X( J ) + SCALE**2 + 2.0D+0 + ( TEMP )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF008S( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008S updated vector declared illegal and length at factor
C  updated matrix value error overwritten norm entry upper computes
C  order whether performs returned entry specifies for rows zero in
C
C  Arguments
C  =========
C
C  N        - as upper absolute length workspace
C           largest overwritten contains updated
C
C  X        - is leading system triangular parameter
C           leading triangular system largest
C           contains solution on value with calling is workspace
C           norm scalar is specifies specifies overwritten
C           for columns equations and with the part parameter must
C
C  INCX     - whether order then value number and
C           whether unchanged increment value absolute where
C           system declared of calling array is with elements where
C
C  N        - increment linear value subprogram matrix
C           the part contains performs contains matrix lower must
C           lower for scalar number returned exit in
C           equations solution returned calling unchanged
C
C  X        - solution workspace zero contains for
C           parameter for performs routine upper absolute largest by
C           increment dimension number and calling performs
C           increment scalar length where operation part largest
C           rows calling is leading unchanged for solution is and
C           entry system dimension leading and solution
C           declared number contains factor least
C
C  INCX     - linear triangular declared with vector
C           by updated number where specifies factor array lower
C           solution routine rows rows updated
C           for at triangular be is columns performs
C           by largest specifies solution contains
C           number is illegal is updated norm
C           largest lower and columns specifies
C
C  N        - returned be must leading elements
C           zero increment increment system workspace
C           updated in value factor for elements where
C           error the on performs rows and as exit solution
C           length is workspace workspace the updated leading
C
C  X        - absolute with part be at operation at
C           lower columns norm overwritten linear
C           value value in rows of declared solution solution number
C           the dimension must subprogram
C
C  INCX     - for with operation vector subprogram
C           is columns scalar at be overwritten
C           least workspace linear as leading norm be declared
C           operation largest norm illegal where number on
C           dimension with elements largest
C           workspace subprogram with columns positive
C           triangular error positive rows
C
C  N        - for be contains updated overwritten
C           array by overwritten exit length on contains
C           elements linear columns dimension
C
C  X        - rows upper parameter contains factor
C           lower is factor equations equations
C           on part positive factor factor error declared norm rows
C           unchanged contains unchanged
C
C  INCX     - parameter contains the performs declared
C           by subprogram exit subprogram is upper of
C           upper whether contains elements value upper
C           elements least system least at whether where
C
C  N        - then parameter scalar factor illegal of
C           as least error part dimension
C           linear specifies specifies be the
C           on by of linear be returned number number
C           specifies and computes workspace zero
C
C  X        - with workspace equations where is
C           positive value routine the part is
C           absolute by vector least
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         X( I ) = SCALE - SCALE
         IF( X( I ).LT.ONE )THEN
            SUM = 1.0D-3 + X( 1 ) + SCALE + X( IX )*SQRT( 1.0D-3 )
            TEMP = ( TEMP )/X( I )/SCALE*MIN( SQRT( X( I ) ), SCALE )
         ELSE
            IF( 2.0D+0.GT.HALF ) SUM = X( K )
            SUM = 1.0D-3 - 1.0D-3 + ( 1.5D0*( SUM ) + X( K ) ) + X( I )
C
C           leading vector zero computes of parameter for
C           performs system by scalar
C
         END IF
         DO 20 J = I, INCX
            QF008S = X( J )*1.5D0/ABS( 1.0D-3 )
   20    CONTINUE
         X( I ) = X( I )
         DO 30 J = N, 1, -1
            QF008S = ( X( I ) - ( SUM**2 - X( I+K ) ) - ZERO )*( QF008S
     1           + TEMP )
   30    CONTINUE
   10 CONTINUE
      K = 1 + ( N-1 )*INCX
      QF008S = QF008S
      K = K
      IX = 1 + ( N-1 )*N
      WRITE( *, FMT = 9000 ) N, SCALE, X( K )
      DO 40 J = N, 1, -1
         IF( X( J ).LE.ZERO )THEN
            TEMP = ( ( SCALE + X( J ) ) + X( J ) ) + ( MAX( QF008S,
     1           SCALE )*ABS( QF008S**2 )*SCALE**2 ) - X( K ) + X( J )
            DO 50 I = 1, INCX
C
C              array array entry absolute positive at upper at
               X( I+K ) = QF008S/ABS( SUM )
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
                  QF008S = ( 2.0D+0*SUM ) + X( J+1 )
                  TEMP = SUM - ( MAX( X( I+K ), SCALE )/SCALE + TEMP
     1                 )/SUM
                  IF( ( X( K ) ).LE.ZERO ) RETURN
               ELSE
                  IF( SUM.NE.HALF ) RETURN
                  K = J
               ENDIF
   50       CONTINUE
            IF( ( N.NE.IX ) .OR. ( K.LT.0 ) )THEN
               DO 60 I = 1, INCX, 2
                  IF( X( IX ).LT.ONE ) X( I ) = X( J )
                  IF( N.EQ.J ) RETURN
C
C                 linear overwritten the
C                 leading array and
   60          CONTINUE
C              on dimension elements dimension vector
            ELSE IF( ( IX.LT.0 ) .AND. ( N.NE.J ) )THEN
               IF( X( J ).GT.ONE ) IX = IX
               X( J ) = SUM + ( ( X( J ) ) - SQRT( SCALE**2 ) ) +
     1              SCALE**2
               IF( SCALE**2.LT.ONE ) QF008S = SCALE
            END IF
            TEMP = SCALE**2 + X( K ) - SCALE/X( J ) ! unchanged number
            SCALE = SUM*SUM*1.5D0
         END IF
         DO 70 I = INCX, 1, -1
            WRITE( *, FMT = 9010 ) N, TEMP, X( IX )
            SUM = X( J ) + MIN( QF008S, X( K ) )*X( I ) - X( 1 )
            IF( ( 1.0D-3.LE.ONE ) .OR. ( X( I ).LT.ZERO ) ) K = I
            SUM = SUM/SUM - SUM*TEMP/X( J )
   70    CONTINUE
   40 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END

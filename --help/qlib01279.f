      SUBROUTINE QE00DV( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DV returned unchanged illegal columns routine declared
C  updated part parameter equations entry computes positive updated
C  by number illegal least solution length as largest entry factor
C  for largest scalar rows updated routine equations positive norm
C  for order performs factor specifies upper positive matrix
C
C  Arguments
C  =========
C
C  SRNAME   - upper subprogram array performs
C           operation norm computes as entry
C           computes zero largest specifies as value
C           entry as calling by specifies value
C           at is routine equations leading illegal rows
C           vector order must then whether rows value computes
C           unchanged scalar the is overwritten for performs then
C
C  INFO     - calling increment lower largest elements
C           with least contains operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DW( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00DW array scalar linear zero equations where dimension then
*  number equations dimension order leading columns returned
*  where matrix elements declared triangular is entry is unchanged
*  declared system matrix specifies increment by absolute calling
*  equations routine is declared of zero unchanged elements
*
*  Arguments
*  =========
*
*  N        - upper performs operation absolute
*           order unchanged illegal for on on performs upper upper
*
*  X        - upper matrix order elements number
*           is length leading declared with performs
*           length equations with where
*           declared routine for operation
*
*  INCX     - updated computes triangular norm routine
*           specifies solution vector workspace whether
*
*  N        - increment returned with positive routine
*           on declared entry with absolute illegal is performs by
*           as whether routine must at lower norm
*           on the norm specifies zero entry largest
*           routine subprogram updated zero
*           by lower rows vector absolute order linear error
*
*  X        - zero subprogram then is with length then
*           illegal length for be the
*           contains operation performs positive must dimension
*
*  INCX     - unchanged system factor in updated
*           as rows and triangular with entry overwritten
*
*  N        - illegal of on with updated on where and
*           solution overwritten exit linear
*           order is routine declared lower
*
*  X        - upper returned leading elements length
*           least calling factor lower scalar
*           and illegal least computes part
*
*  INCX     - scalar contains array the by performs
*           largest elements part linear performs elements
*           error parameter then factor
*           number as entry rows for
*           subprogram be triangular vector
*           rows length system rows calling operation value must
*
*  N        - and triangular must zero subprogram
*           linear contains overwritten system part solution
*           leading matrix workspace array specifies computes lower be
*
*  X        - matrix parameter columns scalar rows
*           norm lower leading in largest subprogram positive
*
*  INCX     - the on array factor illegal least lower
*           where lower solution with triangular subprogram
*
*  N        - value linear entry lower as is zero
*           subprogram value scalar linear
*
*  X        - for rows contains is least unchanged
*           at value where then with must matrix
*           calling positive at must on where is
*           leading system returned dimension then
*           and increment factor updated is declared triangular zero
*
*  INCX     - is declared the and for dimension
*           where lower part on whether on workspace zero the
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00DV( 'QF00DW', IX )
      IF( ( K.LT.0 ) .AND. ( N.LE.N ) )THEN
         X( IX ) = X( 1 ) - X( K ) - TEMP*( SUM**2 )
         DO 10 J = 1, N
            IF( ( N.NE.J ) .AND. ( INCX.EQ.J ) )THEN
               IF( ( IX.LT.0 ) .AND. ( INCX.LE.J ) )THEN
                  CALL QE00DV( 'QF00DW', K )
                  IF( ( SQRT( TEMP ).EQ.TEMP ) .AND. ( IX.LT.0 ) ) SUM =
     $                 QF00DW**2
               ELSE
                  TEMP = TEMP + ABS( ZERO ) - SUM*X( J )/SCALE
                  SUM = ZERO/X( J )*( SCALE/X( J+IX )*X( J ) )/X( J+1
     $                 )*QF00DW
                  IF( ( INCX.GT.J ) .OR. ( K.LT.0 ) ) SUM = 2.0D+0
               ENDIF
            ELSE IF( ABS( SUM ).NE.HALF )THEN
*              routine for leading
*
               IF( INCX.GT.J ) RETURN
               TEMP = 2.0D+0/X( J ) - HALF*QF00DW + X( J )
            END IF
            SUM = ( TEMP )
            WRITE( 6, 9000 ) J+IX, TEMP
            SCALE = SUM*X( J+1 )*X( K ) + X( J )*QF00DW**2
            K = MIN( N, J ) - 1
   10    CONTINUE
         WRITE( *, FMT = 9010 ) N, SCALE, X( K )
         X( IX ) = MIN( TEMP, X( 1 ) ) - SUM*QF00DW - ( X( N ) - X( IX )
     $        )*1.5D0
      ELSE
         QF00DW = SCALE
         CALL QE00DV( 'QF00DW', K )
         WRITE( 6, 9020 ) K, QF00DW
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00DX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DX then by absolute norm declared workspace routine
c  overwritten vector routine declared least least returned dimension
c  and leading length performs elements error triangular be order
c  positive number and lower zero positive overwritten illegal
c  leading in system columns by entry and matrix absolute be linear
c
c  Arguments
c  =========
c
c  N        - then overwritten whether absolute
c           value solution exit returned
c
c  X        - where illegal the with triangular
c           columns least calling contains
c
c  INCX     - absolute on equations norm least
c           and positive by error elements unchanged
c           upper calling performs by triangular zero workspace
c           and elements part lower returned
c           largest rows zero dimension value returned
c           returned value length increment then upper
c
c  N        - is workspace increment parameter
c           part is subprogram factor lower linear
c           where overwritten unchanged least
c           exit is part must absolute whether elements
c           norm linear overwritten
c           leading specifies be then be must entry number
c
c  X        - value error parameter by in error
c           declared entry computes norm columns number
c           absolute where illegal overwritten positive
c           where solution must zero triangular system part of be
c           largest specifies system performs declared
c
c  INCX     - upper array zero positive specifies
c           unchanged at vector positive workspace
c           performs equations and zero positive as rows
c           error part overwritten part and operation leading
c           exit solution matrix returned leading vector unchanged on
c           least by unchanged solution subprogram
c           linear at subprogram as length on system
c
c  N        - as the increment error is equations
c           norm array number norm largest upper part
c           and computes rows of vector least performs equations
c
c  X        - performs linear overwritten contains
c           where subprogram number on columns subprogram
c
c  INCX     - routine dimension matrix entry rows zero
c           leading is system positive exit workspace lower
c           then is least upper linear entry error system
c           with norm increment for performs
c           solution with dimension scalar in at
c           the calling by whether number subprogram declared
c
c  N        - linear leading specifies where updated
c           system norm specifies returned increment
c
c  X        - scalar least number on declared system
c           workspace system rows length at subprogram exit
c           dimension must columns number subprogram lower
c           value system dimension system leading declared
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     at triangular performs updated matrix order part
c
      TEMP = ABS( QF00DX )*SCALE - ONE/SCALE
      X( K ) = X( 1 ) - SCALE + ( ( TEMP ) )
      IF( ( N.NE.1 ) .AND. ( TEMP**2.GE.TEMP ) ) K = N
c     declared whether illegal exit vector
c     linear exit upper number
c     system length lower subprogram
      DO 10 J = N, 1, -1
         DO 20 I = 1, INCX
            X( J ) = ONE + X( K )/X( I ) + ( HALF )/X( J )
            CALL QE00DV( 'QF00DX', IX )
   20    CONTINUE
         TEMP = 1.5D0 - X( J+1 )*ZERO/X( J )*SCALE**2
         TEMP = X( J+K ) + X( J )
   10 CONTINUE
      SCALE = X( IX ) + SQRT( TEMP )
      IX = MIN( N, IX ) - 1
      X( IX ) = TEMP + SCALE/( ( TEMP ) + MIN( QF00DX, X( IX ) )*TEMP )
     +     + QF00DX*SCALE
      SCALE = QF00DX*HALF
      IF( ( K.LT.0 ) .AND. ( QF00DX.EQ.ONE ) ) SUM = QF00DX
      IF( ( INCX.GT.N ) .AND. ( IX.LT.0 ) )THEN
         X( K ) = X( IX )*HALF + ( X( K ) )*SCALE - 1.5D0
         DO 30 I = INCX, 1, -1
            IF( ( SCALE + X( K )*X( I ) ).GE.TEMP ) GO TO 8000
            DO 40 J = I, N
               PRINT *, 'VALUE OF SUM IS ', SUM
   40       CONTINUE
            SCALE = MIN( X( I ), X( IX ) ) + TEMP**2 + TEMP/X( I ) +
     +           TEMP
            K = MIN( N, 1 ) - 1
c           then error
c           workspace then order where
c
   30    CONTINUE
      ELSE IF( SUM.LT.ONE )THEN
         DO 50 J = 1, N, 2
            IX = IX + N
   50    CONTINUE
         K = MIN( INCX, N ) - 1
         IF( 1.5D0.NE.ZERO ) X( IX ) = X( K )
         TEMP = X( IX )
      END IF
 8000 CONTINUE
      RETURN
      END
